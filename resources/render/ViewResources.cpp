// Draws the resource files of the 3D view into a program folder:
//   Reserven/VexoZeiger{Klein,Gross,XXL,1000}.x  the pointer: six arms, one subset each
//   Reserven/VexoTexMesh.X                       one tile, -1..1, facing -z
//   Reserven/Digits.jpg, Reserven/RasterSeite.jpg the digit glyphs and the grid scale labels
//   Textures/*                                    sample textures in every readable format

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "TextureWriter.h"
#include "XMeshWriter.h"

using namespace kel::resources;

namespace {

bool WriteText(const QString& file, const std::string& text) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

// Subset s points along: 0 +y, 1 +z, 2 +x, 3 -y, 4 -z, 5 -x.
constexpr int kAxis[6] = {1, 2, 0, 1, 2, 0};
constexpr float kSign[6] = {1, 1, 1, -1, -1, -1};

std::vector<XMaterial> PointerMaterials() {
  // Positive directions bright, negative ones darker: x red, y green, z blue.
  const std::array<std::array<float, 3>, 6> colours{{{0.2f, 1.0f, 0.2f},
                                                     {0.25f, 0.45f, 1.0f},
                                                     {1.0f, 0.25f, 0.2f},
                                                     {0.1f, 0.45f, 0.1f},
                                                     {0.1f, 0.2f, 0.5f},
                                                     {0.5f, 0.1f, 0.1f}}};
  std::vector<XMaterial> m(6);
  for (int s = 0; s < 6; ++s) {
    const auto& c = colours[static_cast<std::size_t>(s)];
    m[static_cast<std::size_t>(s)].faceColour = {c[0], c[1], c[2], 1};
    m[static_cast<std::size_t>(s)].power = 20;
    m[static_cast<std::size_t>(s)].specular = {0.3f, 0.3f, 0.3f};
    // Half the colour glows, so the arms show from every side.
    m[static_cast<std::size_t>(s)].emissive = {c[0] * 0.5f, c[1] * 0.5f, c[2] * 0.5f};
  }
  return m;
}

Point3 Along(int axis, float a, float across1, float across2) {
  // a along the axis; the two other coordinates in x, y, z order.
  if (axis == 0) return {a, across1, across2};
  if (axis == 1) return {across1, a, across2};
  return {across1, across2, a};
}

std::string PointerMesh(float length) {
  std::vector<XTriangle> tris;
  const float t = length * 0.06f;    // half thickness of an arm
  const float tip = length * 0.14f;  // half width of the arm's head
  for (int s = 0; s < 6; ++s) {
    const int axis = kAxis[s];
    const float sign = kSign[s];
    const auto box = [&](float a0, float a1, float half) {
      Point3 lo = Along(axis, std::min(a0, a1), -half, -half);
      Point3 hi = Along(axis, std::max(a0, a1), half, half);
      AddBox(tris, lo, hi, s);
    };
    box(sign * t, sign * length * 0.8f, t);
    box(sign * length * 0.8f, sign * length, tip);
  }
  return WriteXMesh("Zeiger", PointerMaterials(), tris);
}

std::string TileMesh() {
  std::vector<XTriangle> tris;
  // Seen from -z: top left (-1, 1) takes the top left of the texture.
  AddQuad(tris, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {0, 0, -1}, 0);
  XMaterial white;
  white.faceColour = {1, 1, 1, 1};
  white.power = 1;
  return WriteXMesh("Kachel", {white}, tris);
}

QFont BoldFont(int pixels) {
  QFont f;
  f.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
  f.setBold(true);
  f.setPixelSize(pixels);
  return f;
}

// Rows 0..2 hold the glyphs for x, y, z; columns: the decimal sign at 0..0.065, digit k from
// 0.0675 + 0.0843 k, the minus sign from 12/13 - 0.008 to 1.
QImage Digits() {
  const int w = 1024, h = 256;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setFont(BoldFont(54));
  const QColor rows[3] = {QColor(255, 170, 160), QColor(170, 255, 170), QColor(170, 190, 255)};
  for (int r = 0; r < 3; ++r) {
    p.setPen(rows[r]);
    const auto cell = [&](double u0, double u1, const QString& s) {
      const QRectF rect(u0 * w, r * 64.0, (u1 - u0) * w, 64.0);
      p.drawText(rect, Qt::AlignCenter, s);
    };
    cell(0, 0.065, ",");
    for (int k = 0; k < 10; ++k) {
      const double u0 = 0.0755 + 0.08433333 * k - 0.008;
      cell(u0, 0.0755 + 0.08433333 * k + 1.0 / 13, QString::number(k));
    }
    cell(12.0 / 13 - 0.008, 1, "-");
  }
  return img;
}

// Four horizontal strips: the labels of the unit, ten, hundred and thousand grids.
QImage ScaleLabels() {
  const int w = 256, h = 512;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(40, 48, 48));
  QPainter p(&img);
  p.setFont(BoldFont(80));
  p.setPen(QColor(230, 230, 200));
  const char* labels[4] = {"1", "10", "100", "1000"};
  for (int k = 0; k < 4; ++k) {
    p.drawRect(2, k * 128 + 2, w - 5, 123);
    p.drawText(QRect(0, k * 128, w, 128), Qt::AlignCenter, labels[k]);
  }
  return img;
}

QImage Bricks() {
  QImage img(128, 128, QImage::Format_RGB32);
  img.fill(QColor(200, 195, 185));
  QPainter p(&img);
  for (int row = 0; row < 8; ++row)
    for (int col = -1; col < 4; ++col) {
      const int x = col * 32 + (row % 2) * 16;
      p.fillRect(x + 1, row * 16 + 1, 30, 14, QColor(150 + (row * 7 + col * 13) % 40, 60, 40));
    }
  return img;
}

QImage Wood() {
  QImage img(128, 128, QImage::Format_RGB32);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const int ring = (x * 3 + (y * y) / 40) % 24;
      img.setPixel(x, y, qRgb(140 + ring * 3, 90 + ring * 2, 40 + ring));
    }
  return img;
}

QImage Checker(int size, int cell, QColor a, QColor b) {
  QImage img(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) img.setPixel(x, y, (((x / cell) + (y / cell)) % 2 ? a : b).rgb());
  return img;
}

QImage Marble() {
  QImage img(64, 64, QImage::Format_ARGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int v = 170 + ((x * 7 + y * 5 + (x * y) % 17) % 60);
      img.setPixel(x, y, qRgba(v, v, v - 10, 255));
    }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: kelvari_view_resources <Programmordner>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QDir root(QString::fromLocal8Bit(argv[1]));
  root.mkpath("Reserven");
  root.mkpath("Textures");
  const QString res = root.filePath("Reserven") + "/";
  const QString tex = root.filePath("Textures") + "/";

  bool ok = true;
  // The four pointers grow by a factor of ten, as the distances at which they are drawn do.
  ok &= WriteText(res + "VexoZeigerKlein.x", PointerMesh(0.06f));
  ok &= WriteText(res + "VexoZeigerGross.x", PointerMesh(0.5f));
  ok &= WriteText(res + "VexoZeigerXXL.x", PointerMesh(5));
  ok &= WriteText(res + "VexoZeiger1000.x", PointerMesh(50));
  ok &= WriteText(res + "VexoTexMesh.X", TileMesh());
  ok &= Digits().save(res + "Digits.jpg", "JPG", 92);
  ok &= ScaleLabels().save(res + "RasterSeite.jpg", "JPG", 92);
  ok &= Bricks().save(tex + "Ziegel.bmp", "BMP");
  ok &= Wood().save(tex + "Holz.jpg", "JPG", 90);
  ok &= WriteTga(Checker(64, 8, QColor(230, 230, 230), QColor(40, 40, 60)), tex + "Schachbrett.tga");
  ok &= WriteDdsDxt1(Checker(64, 16, QColor(200, 60, 40), QColor(40, 120, 200)), tex + "Kacheln.dds");
  ok &= WriteDds32(Marble(), tex + "Marmor.dds");
  if (!ok) {
    std::fprintf(stderr, "Die Reserven der 3D-Ansicht konnten nicht geschrieben werden\n");
    return 1;
  }
  return 0;
}

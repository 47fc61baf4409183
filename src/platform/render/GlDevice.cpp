/*
 * Draws frames through an OpenGL 3.3 core context and owns that context, its shader programs, the
 * text quad and the optional offscreen target. Create comes first; a frame then runs from
 * BeginScene through the Set and Draw calls to EndScene. The setters mostly store values and mark
 * them stale in all four scene programs, and Prepare picks a program for each draw and sends it
 * only what is stale. Vertex lists get their buffers on first drawing and are uploaded again when
 * their revision or count changes. GL names of dropped handles wait in a shared graveyard until
 * the context is current.
 */
#include "GlDevice.h"

#include <QFile>
#include <QPainter>
#include <QSurface>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "DdsImage.h"
#include "TextureDecode.h"
#include "TgaImage.h"
#include "GlShaders.h"
#include "Mipmaps.h"
#include "render/Matrices.h"

namespace kel {

namespace {

constexpr GLenum kDxt1 = 0x83F1;  // S3TC RGBA DXT1
constexpr GLenum kDxt3 = 0x83F2;
constexpr GLenum kDxt5 = 0x83F3;

// The global ambient light of the view: red 200, green 200, blue 224.
constexpr float kGlobalAmbient[4] = {200 / 255.f, 200 / 255.f, 224 / 255.f, 1};

// Unpacks ARGB into the red, green, blue, alpha order GL expects: 0x80FF0000 becomes 1, 0, 0 and
// about 0.502.
void Colour4(float out[4], std::uint32_t argb) {
  out[0] = static_cast<float>((argb >> 16) & 0xFF) / 255.f;
  out[1] = static_cast<float>((argb >> 8) & 0xFF) / 255.f;
  out[2] = static_cast<float>(argb & 0xFF) / 255.f;
  out[3] = static_cast<float>(argb >> 24) / 255.f;
}

// The inverse of the world's upper 3 x 3, row-major: normals of row vectors go through its
// transpose, so the light is carried into object space through it instead.
std::array<float, 9> NormalMatrix(const Matrix4& w) {
  const double a = w[0], b = w[1], c = w[2], d = w[4], e = w[5], f = w[6], g = w[8], h = w[9], i = w[10];
  const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // A world that flattens space, such as a scale of 0 along z, has no inverse. The identity keeps
  // infinities out of the lighting.
  if (std::abs(det) < 1e-30) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // The cofactors, already transposed, over the determinant. Doubles limit the cancellation in the
  // differences; only the result is narrowed to float.
  const double inv[9] = {(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
                         (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
                         (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det};
  std::array<float, 9> out{};
  for (int k = 0; k < 9; ++k) out[static_cast<std::size_t>(k)] = static_cast<float>(inv[k]);
  return out;
}

}  // namespace

GlDevice::GlDevice() {
  font_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font_.setPixelSize(18);
  font_.setBold(true);
  world_ = kIdentity4;
  view_ = projection_ = viewProjection_ = kIdentity4;
}

GlDevice::~GlDevice() { Release(); }

// On false, error holds the message. With programs other than kAll no shader is compiled here;
// CompileFirstFrameProgram and CompileRemainingPrograms do it later, and Prepare or DrawText makes
// up for whatever is still absent.
bool GlDevice::Create(QSurface* surface, std::string& error, Programs programs) {
  surface_ = surface;
  context_ = std::make_unique<QOpenGLContext>();
  QSurfaceFormat format = surface->format();
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setDepthBufferSize(std::max(format.depthBufferSize(), 16));
  format.setSwapInterval(1);
  context_->setFormat(format);
  if (!context_->create()) {
    error = "OpenGL-Kontext nicht erstellt";
    return false;
  }
  // The driver may grant another version than requested, so the context is asked what it is: 3.2
  // is refused, 3.3 and 4.x pass.
  const QSurfaceFormat got = context_->format();
  if (got.majorVersion() < 3 || (got.majorVersion() == 3 && got.minorVersion() < 3)) {
    error = "OpenGL 3.3 nicht verfügbar";
    return false;
  }
  if (!MakeCurrent()) {
    error = "OpenGL-Kontext nicht aktiv";
    return false;
  }
  // The function pointers are looked up in the current context, so this comes after MakeCurrent
  // and before the first gl call.
  initializeOpenGLFunctions();
  if (programs == Programs::kAll && !CompileRemainingPrograms(error)) return false;
  worldViewProjection_ = kIdentity4;
  normalMatrix_ = NormalMatrix(kIdentity4);
  // Front faces run clockwise on screen; the others are not drawn.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  // LEQUAL lets a later draw at exactly the same depth show over an earlier one, which LESS would
  // reject.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);

  glGenVertexArrays(1, &textVao_);
  glGenBuffers(1, &textVbo_);
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  // Room for four corners of four floats each: x, y, then the texture pair. The stride is
  // therefore 16 bytes and the texture pair starts at byte 8. DrawText fills it anew for each
  // text.
  glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  if (glGetError() != GL_NO_ERROR) {
    error = "OpenGL-Zustände nicht gesetzt";
    return false;
  }
  return true;
}

bool GlDevice::MakeCurrent() {
  if (!context_ || !surface_) return false;
  // Skips a needless switch when this context is already current on the calling thread. It also
  // means that the surface is not bound again in that case.
  if (QOpenGLContext::currentContext() == context_.get()) return true;
  return context_->makeCurrent(surface_);
}

bool GlDevice::CompileFirstFrameProgram(std::string& error) {
  if (!MakeCurrent()) {
    error = "OpenGL-Kontext nicht aktiv";
    return false;
  }
  // The plain scene program: a driver that compiles none fails here.
  return programs_[0].id || MakeProgram(0, error);
}

// The bound vertex array reads RenderVertex records from the bound buffer: position, normal,
// texture pair.
void GlDevice::DescribeRenderVertices() {
  // Position takes bytes 0 to 11, the normal 12 to 23 and the texture pair 24 to 31. The attribute
  // numbers 0, 1 and 2 have to agree with the scene shaders, and a change of RenderVertex has to
  // be repeated here.
  const auto stride = static_cast<GLsizei>(sizeof(RenderVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
}

// Makes the driver do its first-draw work ahead of time with one tiny triangle and one line. Does
// nothing until program 0 exists, so CompileFirstFrameProgram or a full Create has to come before
// it.
void GlDevice::WarmUpFirstFrame() {
  const SceneProgram& p = programs_[0];
  if (!p.id || !MakeCurrent()) return;
  // With the identity as transform these are clip coordinates. The corners run clockwise, so the
  // triangle counts as a front face and is not culled. In the 16-pixel viewport 0.01 is only 0.08
  // of a pixel.
  const RenderVertex corners[3] = {{0, 0, 0.5f, 0, 0, -1, 0, 0},
                                   {0, 0.01f, 0.5f, 0, 0, -1, 0, 0},
                                   {0.01f, 0, 0.5f, 0, 0, -1, 0, 0}};
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  DescribeRenderVertices();
  glBindFramebuffer(GL_FRAMEBUFFER, context_->defaultFramebufferObject());
  // The whole window's colour and depth first, sent off at once: the rasteriser's threads write
  // every page of the fresh buffers now, beside this thread's building of the draw code, instead
  // of in the first frame. Nothing of it is shown: the first frame clears again.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFlush();
  glViewport(0, 0, 16, 16);
  glUseProgram(p.id);
  // Keeps bound_ in step with glUseProgram, or Prepare would skip a switch it needs. The matrix
  // written next does no lasting harm: a fresh program's stale flags are still set, so its first
  // real draw overwrites it.
  bound_ = p.id;
  glUniformMatrix4fv(p.wvp, 1, GL_FALSE, kIdentity4.data());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDrawArrays(GL_LINES, 0, 2);
  // Waits until the work is done, so its cost falls here and not in the first frame.
  glFinish();
  glBindVertexArray(0);
  glDeleteBuffers(1, &vbo);
  glDeleteVertexArrays(1, &vao);
}

// Gives the context to another thread. Qt wants this called on the thread the context belongs to,
// and a context must not be current when it moves; the receiving thread then makes it current
// itself.
void GlDevice::HandOver(QThread* to) {
  if (!context_) return;
  if (QOpenGLContext::currentContext() == context_.get()) context_->doneCurrent();
  context_->moveToThread(to);
}

// Programs that already have an id are skipped, so this can follow CompileFirstFrameProgram or be
// repeated after a failure without compiling anything twice.
bool GlDevice::CompileRemainingPrograms(std::string& error) {
  if (!MakeCurrent()) {
    error = "OpenGL-Kontext nicht aktiv";
    return false;
  }
  for (std::size_t i = 0; i < programs_.size(); ++i)
    if (!programs_[i].id && !MakeProgram(i, error)) return false;
  return textProgram_ || MakeTextProgram(error);
}

bool GlDevice::MakeTextProgram(std::string& error) {
  textProgram_ = Compile(kTextVertexShader, kTextFragmentShader, error);
  if (!textProgram_) return false;
  textMask_ = glGetUniformLocation(textProgram_, "uMask");
  textColour_ = glGetUniformLocation(textProgram_, "uColour");
  return true;
}

bool GlDevice::MakeProgram(std::size_t index, std::string& error) {
  // Without and with a texture; the same two painting the edges of their triangles.
  static const std::array<std::array<const char*, 2>, 4> kSources = {{
      {kSceneVertexShader, kSceneFragmentShader},
      {kSceneVertexShader, kSceneTexturedFragmentShader},
      {kSceneEdgesVertexShader, kSceneEdgesFragmentShader},
      {kSceneEdgesVertexShader, kSceneEdgesTexturedFragmentShader},
  }};
  SceneProgram& p = programs_[index];
  p.id = Compile(kSources[index][0], kSources[index][1], error);
  if (!p.id) return false;
  // A uniform that a program lacks gets location -1. GL ignores writes to -1, so the shared code
  // in Prepare needs no case for each program.
  p.wvp = glGetUniformLocation(p.id, "uWorldViewProjection");
  p.toLight = glGetUniformLocation(p.id, "uToLightInObject");
  p.base = glGetUniformLocation(p.id, "uBase");
  p.diffuseLight = glGetUniformLocation(p.id, "uDiffuseLight");
  p.alpha = glGetUniformLocation(p.id, "uAlpha");
  p.edgeBase = glGetUniformLocation(p.id, "uEdgeBase");
  p.edgeDiffuseLight = glGetUniformLocation(p.id, "uEdgeDiffuseLight");
  p.edgeAlpha = glGetUniformLocation(p.id, "uEdgeAlpha");
  // glUniform writes to the program in use, so the switch comes before the sampler is tied to
  // texture unit 0. The sampler never changes afterwards.
  glUseProgram(p.id);
  const GLint sampler = glGetUniformLocation(p.id, "uTexture");
  if (sampler >= 0) glUniform1i(sampler, 0);
  bound_ = p.id;
  // A new program's uniforms are all zero, whatever the other programs have been given, so
  // everything has to be sent on first use.
  p.stale = kStaleAll;
  return true;
}

// Returns 0 with the driver's log in error when a stage or the link fails, and leaves no shader or
// program behind in that case.
GLuint GlDevice::Compile(const char* vertex, const char* fragment, std::string& error) {
  const auto stage = [&](GLenum type, const char* src) -> GLuint {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetShaderInfoLog(s, sizeof log, nullptr, log);
      error = std::string("Shader: ") + log;
      glDeleteShader(s);
      return 0;
    }
    return s;
  };
  const GLuint vs = stage(GL_VERTEX_SHADER, vertex);
  if (!vs) return 0;
  const GLuint fs = stage(GL_FRAGMENT_SHADER, fragment);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("Shader: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Replaces any earlier offscreen target, so a new size means calling it again. A width or height
// of 0 or less goes back to the window's framebuffer, but leaves the stored target size as it was
// until SetTargetSize is called.
bool GlDevice::SetOffscreenTarget(int width, int height) {
  if (!MakeCurrent()) return false;
  if (fbo_) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &colourRb_);
    glDeleteRenderbuffers(1, &depthRb_);
    fbo_ = colourRb_ = depthRb_ = 0;
  }
  if (width <= 0 || height <= 0) return true;
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glGenRenderbuffers(1, &colourRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, colourRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourRb_);
  glGenRenderbuffers(1, &depthRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  SetTargetSize(width, height, width, height);
  return complete;
}

void GlDevice::SetTargetSize(int width, int height, int backWidth, int backHeight) {
  width_ = width;
  height_ = height;
  // Without a back buffer size of its own the drawn size stands in, so text rectangles then map
  // one to one onto the drawn pixels.
  backWidth_ = backWidth > 0 ? backWidth : width;
  backHeight_ = backHeight > 0 ? backHeight : height;
}

void GlDevice::SetCamera(const Matrix4& view, const Matrix4& projection, const Light& light) {
  view_ = view;
  projection_ = projection;
  // Vectors are rows, so the product reads from left to right: world, then view, then projection.
  viewProjection_ = Multiply(view_, projection_);
  // The light's direction is where it shines to; the lit side faces the other way.
  const float len = std::sqrt(light.direction.x * light.direction.x +
                              light.direction.y * light.direction.y +
                              light.direction.z * light.direction.z);
  // A direction of (0, 0, 2) has length 2, gives s = -0.5 and ends as (0, 0, -1). A zero direction
  // leaves a zero vector instead of dividing by zero.
  const float s = len > 0 ? -1.0f / len : 0.0f;
  toLight_[0] = light.direction.x * s;
  toLight_[1] = light.direction.y * s;
  toLight_[2] = light.direction.z * s;
  lightDiffuse_ = light.diffuse;
  // The combined matrix contains the camera, so it is rebuilt for the current world even when no
  // SetWorld follows.
  SetWorld(world_);
  for (auto& p : programs_) p.stale |= kStaleLight;
}

// Deletes the GL names left by dropped textures and buffers. Names can only be deleted with the
// context current, which the callers see to first.
void GlDevice::DeleteBuried() {
  GlGraveyard& g = *graveyard_;
  if (!g.textures.empty()) glDeleteTextures(static_cast<GLsizei>(g.textures.size()), g.textures.data());
  if (!g.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(g.buffers.size()), g.buffers.data());
  if (!g.arrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(g.arrays.size()), g.arrays.data());
  g = {};
}

void GlDevice::BeginScene(std::uint32_t clearArgb) {
  if (!MakeCurrent()) throw DrawFailure{"kein OpenGL-Kontext"};
  DeleteBuried();
  // Asked for each time, because Qt may use a framebuffer other than 0 for the window.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_ ? fbo_ : context_->defaultFramebufferObject());
  glViewport(0, 0, width_, height_);
  float c[4];
  Colour4(c, clearArgb);
  glClearColor(c[0], c[1], c[2], c[3]);
  glClearDepth(1.0);
  // glClear obeys the depth mask; with writing off, the old depth would survive the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Face edges do not carry over from one frame to the next; culling is switched back on above to
  // match.
  faceEdges_ = false;
  if (pushBackFaces_) {
    // Moves filled triangles slightly away from the viewer, so that lines lying in the same plane
    // pass the depth test instead of flickering through. The offset does not touch GL_LINES.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  SetTexture(nullptr);
}

void GlDevice::SetWorld(const Matrix4& world) {
  world_ = world;
  worldViewProjection_ = Multiply(world_, viewProjection_);
  normalMatrix_ = NormalMatrix(world_);
  // Each program has its own uniforms, so each needs its own mark. One that is not used for
  // several draws still learns of the change when its turn comes.
  for (auto& p : programs_) p.stale |= kStaleWorld;
}

void GlDevice::SetMaterial(const Material& m) {
  material_ = m;
  for (auto& p : programs_) p.stale |= kStaleMaterial;
}

void GlDevice::SetTexture(const std::shared_ptr<TextureHandle>& texture) {
  // A null handle, or one that is not a GlTexture, gives null here and the following draws are
  // untextured.
  const auto* t = dynamic_cast<const GlTexture*>(texture.get());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t ? t->id : 0);
  textured_ = t != nullptr;
}

// A material turns the edges on and null turns them off. False tells the caller that this device
// does not paint edges within its faces, and no state changes.
bool GlDevice::PaintFaceEdges(const Material* material) {
  if (!facesPaintEdges_) return false;
  faceEdges_ = material != nullptr;
  if (material) {
    edgeMaterial_ = *material;
    for (auto& p : programs_) p.stale |= kStaleEdge;
    // The back of a triangle shows its edges, as the lines over it did.
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  return true;
}

// Has to run before each scene draw: it selects the program and sends the values that changed
// since that program was last used. Throws DrawFailure when a program cannot be built.
void GlDevice::Prepare(bool triangles) {
  // Textured triangles with edges give 1 + 2 = 3. Lines never use the edge programs, so with edges
  // on a textured line still gets 1.
  const std::size_t index = (textured_ ? 1 : 0) + (faceEdges_ && triangles ? 2 : 0);
  SceneProgram& p = programs_[index];
  if (std::string error; !p.id && !MakeProgram(index, error)) throw DrawFailure{"Shader nicht übersetzt"};
  if (bound_ != p.id) {
    glUseProgram(p.id);
    bound_ = p.id;
  }
  if (p.stale & (kStaleWorld | kStaleLight)) {
    // A row-major matrix read as column-major is its transpose: the shader's M * v is v * M.
    glUniformMatrix4fv(p.wvp, 1, GL_FALSE, worldViewProjection_.data());
    // A normal n lights as (n times the world's inverse transpose) . L, which is
    // n . (inverse(world)^T L): the light goes into object space once per draw.
    const auto& inv = normalMatrix_;
    // The sum runs down the columns of the inverse, which applies its transpose. The result is not
    // normalised: under a uniform scale of 2 it has half its length.
    float l[3];
    for (int i = 0; i < 3; ++i)
      l[i] = inv[static_cast<std::size_t>(i)] * toLight_[0] + inv[static_cast<std::size_t>(3 + i)] * toLight_[1] +
             inv[static_cast<std::size_t>(6 + i)] * toLight_[2];
    glUniform3fv(p.toLight, 1, l);
  }
  if (p.stale & (kStaleMaterial | kStaleLight)) {
    const Material& m = material_;
    // Light that does not depend on the direction: emission plus ambient times the global ambient
    // light. An ambient red of 0.5 with no emission gives 0.5 * 200 / 255, about 0.39.
    glUniform3f(p.base, m.emissive.r + m.ambient.r * kGlobalAmbient[0], m.emissive.g + m.ambient.g * kGlobalAmbient[1],
                m.emissive.b + m.ambient.b * kGlobalAmbient[2]);
    glUniform3f(p.diffuseLight, m.diffuse.r * lightDiffuse_.r, m.diffuse.g * lightDiffuse_.g, m.diffuse.b * lightDiffuse_.b);
    glUniform1f(p.alpha, std::clamp(m.diffuse.a, 0.f, 1.f));
  }
  // Only programs that have the edge uniforms get past the location test. The light is among the
  // flags because the edge colour is multiplied by it as well.
  if ((p.stale & (kStaleEdge | kStaleLight)) && p.edgeBase >= 0) {
    const Material& m = edgeMaterial_;
    glUniform3f(p.edgeBase, m.emissive.r + m.ambient.r * kGlobalAmbient[0],
                m.emissive.g + m.ambient.g * kGlobalAmbient[1], m.emissive.b + m.ambient.b * kGlobalAmbient[2]);
    glUniform3f(p.edgeDiffuseLight, m.diffuse.r * lightDiffuse_.r, m.diffuse.g * lightDiffuse_.g,
                m.diffuse.b * lightDiffuse_.b);
    glUniform1f(p.edgeAlpha, std::clamp(m.diffuse.a, 0.f, 1.f));
  }
  // Clears the marks of this program alone; the other three keep theirs.
  p.stale = 0;
}

GlBuffer* GlDevice::BufferOf(RenderList& list) {
  auto* b = dynamic_cast<GlBuffer*>(list.buffer.get());
  // No buffer yet, or one that is not a GlBuffer: a new one takes its place in the list. The
  // vertex layout is stored in the vertex array, so it is described once here and later only
  // bound.
  if (b == nullptr) {
    auto fresh = std::make_shared<GlBuffer>();
    fresh->graveyard = graveyard_;
    glGenVertexArrays(1, &fresh->vao);
    glGenBuffers(1, &fresh->vbo);
    glBindVertexArray(fresh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, fresh->vbo);
    DescribeRenderVertices();
    fresh->revision = ~std::uint64_t{0};  // no list's revision: forces the first upload
    b = fresh.get();
    list.buffer = std::move(fresh);
  }
  return b;
}

// Leaves the list's vertex array bound in both cases, which the glDrawArrays in Draw depends on.
// Vertices are sent only when revision or count differs from what the buffer holds.
void GlDevice::Upload(RenderList& list) {
  GlBuffer* b = BufferOf(list);
  if (b->revision == list.revision && b->count == list.count) {
    glBindVertexArray(b->vao);
    return;
  }
  glBindVertexArray(b->vao);
  // The vertex array does not remember the GL_ARRAY_BUFFER binding, so the target of the upload is
  // bound separately.
  glBindBuffer(GL_ARRAY_BUFFER, b->vbo);
  const std::size_t used = std::min<std::size_t>(static_cast<std::size_t>(std::max(list.count, 0)),
                                                 list.vertices.size());
  const std::size_t bytes = used * sizeof(RenderVertex);
  // Storage is reallocated when it is too small or more than three quarters would lie idle. With a
  // capacity of 3200 bytes, 800 to 3200 bytes are written in place, while 768 or 3232 allocate
  // anew.
  if (bytes > b->capacity || bytes < b->capacity / 4) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), list.vertices.data(), GL_DYNAMIC_DRAW);
    b->capacity = bytes;
  } else if (bytes > 0) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices.data());
  }
  b->revision = list.revision;
  // The clamped count is stored. A list whose count exceeds its vertices therefore never matches
  // above and is sent again at each draw.
  b->count = static_cast<std::int32_t>(used);
}

void GlDevice::Draw(RenderList& list, Primitive primitive) {
  const int per = primitive == Primitive::Triangles ? 3 : 2;
  const std::int32_t n = std::min<std::int32_t>(list.count, static_cast<std::int32_t>(list.vertices.size()));
  // Cuts off an incomplete last primitive: 7 vertices draw 6 as triangles or as lines. With
  // nothing left, the method returns before any buffer is made, and list.buffer can stay null.
  const std::int32_t drawn = n - n % per;
  if (drawn <= 0) return;
  Prepare(primitive == Primitive::Triangles);
  Upload(list);
  glDrawArrays(primitive == Primitive::Triangles ? GL_TRIANGLES : GL_LINES, 0, drawn);
}

// Replaces a mesh by copies of the given subsets, keeping their order, since DrawMeshSubset finds
// them by position. Nothing goes to the graphics card until a subset is first drawn. An index
// outside the table is ignored.
void GlDevice::SetMesh(int index, const std::vector<std::vector<RenderVertex>>& subsets) {
  if (index < 0 || index >= static_cast<int>(meshes_.size())) return;
  auto& mesh = meshes_[static_cast<std::size_t>(index)];
  mesh.clear();
  for (const auto& s : subsets) {
    auto list = std::make_unique<RenderList>();
    list->vertices = s;
    list->Touch();
    mesh.push_back(std::move(list));
  }
}

void GlDevice::DrawMeshSubset(int index, int subset) {
  // An unknown mesh stops the frame, while a subset the mesh does not have is just skipped.
  if (index < 0 || index >= static_cast<int>(meshes_.size())) throw DrawFailure{"Mesh fehlt"};
  auto& mesh = meshes_[static_cast<std::size_t>(index)];
  if (subset < 0 || subset >= static_cast<int>(mesh.size())) return;
  Draw(*mesh[static_cast<std::size_t>(subset)], Primitive::Triangles);
}

void GlDevice::DrawText(const std::string& text, const ScreenRect& rect, std::uint32_t argb) {
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  if (text.empty() || w <= 0 || h <= 0 || backWidth_ <= 0 || backHeight_ <= 0) return;
  // The picture is painted again only for a new text or rectangle. The colour is not part of the
  // test: the text is painted white and coloured by a uniform, so a new colour reuses the texture.
  if (text != textShown_ || !(rect == textRect_) || textTexture_ == 0) {
    // The text is laid out in the back buffer's pixels, so it scales with the view as the
    // rest of the frame does.
    QImage image(w, h, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixels are read for the upload.
      QPainter p(&image);
      p.setFont(font_);
      p.setPen(Qt::white);
      p.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                 QString::fromStdString(text));
    }
    if (textTexture_ == 0) glGenTextures(1, &textTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textShown_ = text;
    textRect_ = rect;
  }
  // Maps back buffer pixels to clip space, with y turned round: in a back buffer 800 wide, left =
  // 200 gives 2 * 200 / 800 - 1 = -0.5, and top = 0 gives 1.
  const float x0 = 2.f * static_cast<float>(rect.left) / static_cast<float>(backWidth_) - 1.f;
  const float x1 = 2.f * static_cast<float>(rect.right) / static_cast<float>(backWidth_) - 1.f;
  const float y0 = 1.f - 2.f * static_cast<float>(rect.top) / static_cast<float>(backHeight_);
  const float y1 = 1.f - 2.f * static_cast<float>(rect.bottom) / static_cast<float>(backHeight_);
  // The corners in strip order: top left, top right, bottom left, bottom right. Texture row 0 is
  // the top row of the picture, so the upper corners have v = 0.
  const float quad[16] = {x0, y0, 0, 0, x1, y0, 1, 0, x0, y1, 0, 1, x1, y1, 1, 1};
  if (std::string error; !textProgram_ && !MakeTextProgram(error)) throw DrawFailure{"Shader nicht übersetzt"};
  glUseProgram(textProgram_);
  // Records the text program as bound, so that the next Prepare switches back to a scene program.
  bound_ = textProgram_;
  glBindVertexArray(textVao_);
  glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textTexture_);
  glUniform1i(textMask_, 0);
  float c[4];
  Colour4(c, argb);
  glUniform4fv(textColour_, 1, c);
  // Text lies over the whole scene, so depth must not hide it. Blending is on for this one draw
  // only, since the scene is drawn without it.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  // The unit is empty now, and the flag has to agree: scene draws are untextured until the next
  // SetTexture.
  textured_ = false;
}

void GlDevice::CheckErrors(const char* where) {
  bool failed = false;
  // GL can hold several error flags, so they are drained rather than read once. The limit of 16
  // ends the loop even if a broken context reports an error every time.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) failed = true;
  if (failed) throw DrawFailure{where};
}

// An offscreen frame is only flushed and stays in its framebuffer for ReadPixels; a window frame
// is presented by the swap.
void GlDevice::EndScene(QSurface* surface) {
  glBindVertexArray(0);
  if (fbo_) {
    glFlush();
  } else if (surface) {
    context_->swapBuffers(surface);
  }
}

// Fills argb with width_ * height_ pixels, rows from the top, so the caller has to provide that
// much room. False means no context, no size or a GL error.
bool GlDevice::ReadPixels(std::uint32_t* argb) {
  if (!MakeCurrent() || width_ <= 0 || height_ <= 0) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_ ? fbo_ : context_->defaultFramebufferObject());
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL's rows run from the bottom.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Turns the rows round: at a height of 480, output row 0 comes from GL row 479.
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
      argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
          (static_cast<std::uint32_t>(p[3]) << 24) | (static_cast<std::uint32_t>(p[0]) << 16) |
          (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
    }
  return glGetError() == GL_NO_ERROR;
}

// Uploads the picture as level 0 and computes the smaller levels here. The texture stays bound,
// because UploadTexture sets the filters on it afterwards.
bool GlDevice::MakeTexture(GlTexture& t, const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGBA8888);
  if (image.isNull()) return false;
  glGenTextures(1, &t.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // QImage rows run from the top, as texture coordinate v does.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.constBits());
  // Rows of four-byte pixels are never padded.
  const std::vector<MipLevel> levels = MakeMipLevels(image.constBits(), image.width(), image.height());
  for (std::size_t i = 0; i < levels.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, levels[i].width, levels[i].height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
  t.width = image.width();
  t.height = image.height();
  return true;
}

std::shared_ptr<TextureHandle> GlDevice::CreateTexture(const std::filesystem::path& file) {
  if (!MakeCurrent()) return nullptr;
  const std::shared_ptr<DecodedTexture> decoded = DecodeTextureFile(file);
  if (!decoded) return nullptr;
  return UploadTexture(*decoded);
}

// Takes one of three ways: DDS levels as stored, a picture with ready mip levels, or a lone
// picture that MakeTexture completes. Returns null on failure; the name generated by then is left
// to the handle.
std::shared_ptr<TextureHandle> GlDevice::UploadTexture(const DecodedTexture& decoded) {
  if (!MakeCurrent()) return nullptr;
  auto t = std::make_shared<GlTexture>();
  t->graveyard = graveyard_;
  bool ok = false;
  if (decoded.isDds) {
    const DdsImage& dds = decoded.dds;
    glGenTextures(1, &t->id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum compressed = dds.format == DdsImage::Format::Dxt1   ? kDxt1
                              : dds.format == DdsImage::Format::Dxt3 ? kDxt3
                              : dds.format == DdsImage::Format::Dxt5 ? kDxt5
                                                                     : 0;
    for (std::size_t i = 0; i < dds.levels.size(); ++i) {
      const auto& lv = dds.levels[i];
      if (compressed) {
        glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), compressed, lv.width, lv.height, 0,
                               static_cast<GLsizei>(lv.data.size()), lv.data.data());
      } else {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, lv.width, lv.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, lv.data.data());
      }
    }
    // A single uncompressed level gets its chain from GL. Otherwise the chain ends at the last
    // level supplied, because the mipmap filter set below treats a texture with absent levels as
    // incomplete: 5 levels give a maximum of 4.
    if (dds.levels.size() == 1 && !compressed) {
      glGenerateMipmap(GL_TEXTURE_2D);
    } else {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(dds.levels.size() - 1));
    }
    t->width = dds.levels[0].width;
    t->height = dds.levels[0].height;
    ok = true;
  } else if (!decoded.mips.empty()) {
    const QImage& top = decoded.rgba;
    glGenTextures(1, &t->id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, top.width(), top.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 top.constBits());
    for (std::size_t i = 0; i < decoded.mips.size(); ++i) {
      const QImage& m = decoded.mips[i];
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, m.width(), m.height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, m.constBits());
    }
    // The mips do not include the top picture, so their number is also the index of the last
    // level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(decoded.mips.size()));
    t->width = top.width();
    t->height = top.height();
    ok = true;
  } else {
    ok = !decoded.rgba.isNull() && MakeTexture(*t, decoded.rgba);
  }
  if (!ok) {
    return nullptr;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Leaves the unit empty, whatever SetTexture had bound there, so the texture for the next draw
  // has to be set after the upload.
  glBindTexture(GL_TEXTURE_2D, 0);
  if (glGetError() != GL_NO_ERROR) return nullptr;
  return t;
}

// Can be called more than once, as the destructor does after an explicit call: without a context
// it returns at once.
void GlDevice::Release() {
  if (!context_) return;
  if (MakeCurrent()) {
    // The meshes go first, so that the names of their buffers are in the graveyard when it is
    // emptied on the next line.
    for (auto& m : meshes_) m.clear();
    DeleteBuried();
    if (fbo_) {
      glDeleteFramebuffers(1, &fbo_);
      glDeleteRenderbuffers(1, &colourRb_);
      glDeleteRenderbuffers(1, &depthRb_);
    }
    if (textTexture_) glDeleteTextures(1, &textTexture_);
    if (textVbo_) glDeleteBuffers(1, &textVbo_);
    if (textVao_) glDeleteVertexArrays(1, &textVao_);
    for (auto& p : programs_)
      if (p.id) glDeleteProgram(p.id);
    if (textProgram_) glDeleteProgram(textProgram_);
    context_->doneCurrent();
  }
  // Handles still held by the core bury their names in a graveyard nobody empties: harmless
  // once the context is gone.
  graveyard_ = std::make_shared<GlGraveyard>();
  fbo_ = colourRb_ = depthRb_ = textTexture_ = textVbo_ = textVao_ = textProgram_ = bound_ = 0;
  // Zeroed ids keep a later Create from taking names of the old context for live programs.
  programs_ = {};
  context_.reset();
  surface_ = nullptr;
}

}  // namespace kel

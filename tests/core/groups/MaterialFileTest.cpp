/*
 * Checks the binary format of the material file and how reading and writing behave when something
 * goes wrong. Slots are turned into bytes and parsed back in memory first; the later tests go
 * through real files in a temporary folder. Reading fills slots that the caller has already set to
 * the defaults, so whatever the file does not supply keeps its default.
 */
#include "GroupsFixture.h"
#include "files/BinaryIo.h"
#include "groups/MaterialFile.h"

namespace kel::test {
namespace {

// Length field, the eleven characters of a name such as "Material001", and 17 floats of four
// bytes: 83 bytes.
constexpr std::size_t kDefaultRecord = 4 + 11 + 68;

// The initialiser order is diffuse, ambient, specular, emissive, power, which is not the order in
// the file. The four colours differ from each other, so a swapped pair would show.
MaterialSlots Sample() {
  MaterialSlots s = DefaultMaterialSlots();
  s[5].name = "Glanzblech";
  s[5].material = {{0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.8f}, {0.9f, 1, 0, 0.25f},
                   {0.75f, 0.5f, 0.125f, 1}, 12.5f};
  s[199].name = "Müll";
  return s;
}

// Compares at two levels: parsing must give back equal slots, and writing those again must give
// the same bytes.
TEST(MaterialFile, DefaultsRoundTripByteForByte) {
  const MaterialSlots d = DefaultMaterialSlots();
  EXPECT_EQ(d[1].name, "Material001");
  EXPECT_EQ(d[199].name, "Material199");
  const std::vector<std::uint8_t> bytes = MaterialFileBytes(d);
  ASSERT_EQ(bytes.size(), 3 + 199 * kDefaultRecord);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "VxM");
  // The first record: length 11, the name, then 17 zero floats.
  EXPECT_EQ(LittleI32(&bytes[3]), 11);
  // The name starts after three bytes of magic and four of length, at byte 7, and its eleven
  // characters end before byte 18.
  EXPECT_EQ(std::string(bytes.begin() + 7, bytes.begin() + 18), "Material001");

  const MaterialSlots s = Sample();
  const std::vector<std::uint8_t> sample = MaterialFileBytes(s);
  // Slot 0 is not in the file, so the target must start from the defaults for the whole comparison
  // to hold.
  MaterialSlots back = DefaultMaterialSlots();
  ASSERT_EQ(ParseMaterialFile(sample, back), MaterialFileStatus::Read);
  EXPECT_EQ(back, s);
  EXPECT_EQ(MaterialFileBytes(back), sample);
  // The values of slot 5 in file order: ambient, diffuse, emissive, specular, power.
  const std::size_t at = 3 + 4 * kDefaultRecord + 4 + 10;
  // Record 5 begins at 3 + 4 * 83 = 335; its length and ten-letter name put the first ambient
  // float at byte 349. The file holds ambient before diffuse, although Sample lists diffuse first.
  const float expected[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.1f, 0.2f, 0.3f, 0.4f, 0.75f,
                            0.5f, 0.125f, 1,    0.9f, 1,    0,    0.25f, 12.5f};
  for (int k = 0; k < 17; ++k) EXPECT_EQ(LittleF32(&sample[at + 4 * k]), expected[k]) << k;
}

// A record counts only when it is complete; a cut inside its name or its values leaves the slot at
// its default. Example: record 5 covers bytes 335 to 416, and the cut at 3 + 5 * 83 - 3 = 415
// lacks its last two bytes, so four records are read. The cut before the last record counts "Müll"
// as four bytes, one per character.
TEST(MaterialFile, DamagedFilesKeepWhatWasRead) {
  const std::vector<std::uint8_t> whole = MaterialFileBytes(Sample());
  const struct {
    const char* what;
    std::size_t size;
    MaterialFileStatus status;
    int recordsRead;
  } cases[] = {
      {"only the magic", 3, MaterialFileStatus::Short, 0},
      {"cut inside the magic", 2, MaterialFileStatus::Short, 0},
      // Record 5 ("Glanzblech") is one byte shorter than the default records.
      {"after four records", 3 + 4 * kDefaultRecord, MaterialFileStatus::Short, 4},
      {"inside the name of record 5", 3 + 4 * kDefaultRecord + 6, MaterialFileStatus::Short, 4},
      {"inside the values of record 5", 3 + 5 * kDefaultRecord - 3, MaterialFileStatus::Short, 4},
      {"after 198 records", whole.size() - (4 + 4 + 68), MaterialFileStatus::Short, 198},
      {"one byte short", whole.size() - 1, MaterialFileStatus::Short, 198},
      {"whole", whole.size(), MaterialFileStatus::Read, 199},
  };
  const MaterialSlots sample = Sample();
  const MaterialSlots defaults = DefaultMaterialSlots();
  for (const auto& c : cases) {
    MaterialSlots s = DefaultMaterialSlots();
    s[0].name = "Neues Material";
    EXPECT_EQ(ParseMaterialFile(std::span(whole).first(c.size), s), c.status) << c.what;
    for (int i = 1; i <= 199; ++i) {
      // Slots up to recordsRead must hold the file's values, the later ones the untouched
      // defaults.
      const MaterialSlot& expected = i <= c.recordsRead ? sample[i] : defaults[i];
      EXPECT_EQ(s[i], expected) << c.what << " slot " << i;
    }
  }
  std::vector<std::uint8_t> wrong = whole;
  // One wrong byte in the magic stops the parser before the first record, so no slot may change.
  wrong[1] = 'X';
  MaterialSlots s = DefaultMaterialSlots();
  EXPECT_EQ(ParseMaterialFile(wrong, s), MaterialFileStatus::WrongMagic);
  EXPECT_EQ(s, DefaultMaterialSlots());
  // A name length beyond the rest of the file is a short file, not an allocation.
  std::vector<std::uint8_t> huge = {'V', 'x', 'M', 0xff, 0xff, 0xff, 0x7f, 'a'};
  // The length bytes give 2147483647, the largest positive 32-bit value, with a single byte
  // following. A check for negative lengths would let it through; only comparing with the
  // remaining bytes catches it.
  EXPECT_EQ(ParseMaterialFile(huge, s), MaterialFileStatus::Short);
}

// A file of nothing but zero bytes counts as missing, not as one with a wrong magic. In both cases
// the slots stay as they were, and a later write can replace the zero file.
TEST(MaterialFile, MissingOrZeroFilesGiveTheDefaults) {
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "Materialien.dat";
  MaterialSlots s = DefaultMaterialSlots();
  EXPECT_EQ(ReadMaterialFile(path, s), MaterialFileStatus::Missing);
  std::ofstream(path, std::ios::binary) << std::string(500, '\0');
  EXPECT_EQ(ReadMaterialFile(path, s), MaterialFileStatus::Missing);
  EXPECT_EQ(s, DefaultMaterialSlots());
  ASSERT_TRUE(WriteMaterialFile(path, Sample()));
  EXPECT_EQ(ReadMaterialFile(path, s), MaterialFileStatus::Read);
  EXPECT_EQ(s[5].name, "Glanzblech");
}

// Both failures are provoked by the target path: one is a directory, the other has no parent
// folder. The writer must return false and leave the folder as it was.
TEST(MaterialFile, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::filesystem::path path = folder.path() / "Materialien.dat";
  ASSERT_TRUE(WriteMaterialFile(path, Sample()));
  const auto size = std::filesystem::file_size(path);
  // A folder where the file should be: the writer refuses, nothing is destroyed.
  const std::filesystem::path blocked = folder.path() / "blocked";
  std::filesystem::create_directory(blocked);
  EXPECT_FALSE(WriteMaterialFile(blocked, DefaultMaterialSlots()));
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  // A folder that is gone: the old file elsewhere is untouched as well.
  EXPECT_FALSE(WriteMaterialFile(folder.path() / "weg" / "Materialien.dat", DefaultMaterialSlots()));
  EXPECT_EQ(std::filesystem::file_size(path), size);
  // Counts the folder's direct entries: the material file and "blocked". A leftover temporary file
  // would be a third.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 2u);  // no temporary file left behind
}

}  // namespace
}  // namespace kel::test

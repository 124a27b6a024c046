// Reading a PCX file: the name that is opened, and the file image of at
// most 65,520 bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "import/pcx_decode.h"
#include "import/pcx_reader.h"
#include "platform/dos/dos.h"
#include "tests/support/run_program.h"

namespace {

TEST(PcxReader, PcxIsAddedOnlyToANameWithoutAFullStop) {
  const struct {
    const char* name;
    const char* opened;
  } cases[] = {
      {"PIC", "PIC.pcx"},
      {"PIC.PCX", "PIC.PCX"},
      {"PIC.", "PIC."},
      {"..\\PIC", "..\\PIC"},  // the full stops of the directory count
      {"OLD.DIR\\PIC", "OLD.DIR\\PIC"},
      {"C:\\PICS\\PIC", "C:\\PICS\\PIC.pcx"},
  };
  for (const auto& c : cases) EXPECT_EQ(PcxFileName(c.name), c.opened) << c.name;
}

TEST(PcxReader, ReadsTheWholeFileUpTo65520Bytes) {
  testsupport::TempDir dir;
  std::string longFile(70000, '\0');
  for (std::size_t i = 0; i < longFile.size(); ++i) longFile[i] = static_cast<char>(i * 7 + i / 251);
  testsupport::WriteWholeFile(dir.file("LONG.PCX"), longFile);
  testsupport::WriteWholeFile(dir.file("SHORT.PCX"), longFile.substr(0, 1000));
  testsupport::WriteWholeFile(dir.file("EMPTY.PCX"), "");

  std::vector<std::uint8_t> image;
  ASSERT_EQ(ReadPcxFile(dir.file("LONG.PCX"), image), 0);
  ASSERT_EQ(image.size(), PcxFileImageSize);
  EXPECT_EQ(std::string(image.begin(), image.end()), longFile.substr(0, PcxFileImageSize));

  ASSERT_EQ(ReadPcxFile(dir.file("short.pcx"), image), 0);  // DOS names: any case
  EXPECT_EQ(std::string(image.begin(), image.end()), longFile.substr(0, 1000));

  ASSERT_EQ(ReadPcxFile(dir.file("EMPTY.PCX"), image), 0);
  EXPECT_TRUE(image.empty());
}

TEST(PcxReader, FilesThatCannotBeOpenedGiveTheirDosCode) {
  testsupport::TempDir dir;
  std::vector<std::uint8_t> image{1, 2, 3};
  EXPECT_EQ(ReadPcxFile(dir.file("MISSING.PCX"), image), dos::ErrFileNotFound);
  EXPECT_TRUE(image.empty());
  EXPECT_EQ(ReadPcxFile(dir.file("NOWHERE/PIC.PCX"), image), dos::ErrPathNotFound);
  EXPECT_EQ(ReadPcxFile(dir.path(), image), dos::ErrAccessDenied);  // a directory
}

}  // namespace

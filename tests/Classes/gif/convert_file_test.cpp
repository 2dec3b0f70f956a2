// gifConvertPng on files: a GIF is replaced by its PNG, anything else is left byte for byte.
#include <dirent.h>

#include <fstream>
#include <iterator>

#include "tests/Classes/gif/gif_test_support.h"
#include "tests/support/temp_dir.h"

namespace gif_testing {
namespace {

// Works on real files, because gifConvertPng takes a path and rewrites what is there. The helpers
// write through m_folder but read back with plain streams, so the checks see the bytes on disk.
class ConvertFile : public GifConversion {
  protected:
    std::string write(const std::string& name, const Bytes& bytes) {
        return m_folder.write(name, std::string(bytes.begin(), bytes.end()));
    }
    static Bytes read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names starting with a dot are skipped, which drops the "." and ".." entries. readdir
    // promises no order, so callers compare against one name at most.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        DIR* dir = opendir(m_folder.path().c_str());
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        }
        closedir(dir);
        return names;
    }

    testing_support::TempDir m_folder;
};

const ImageSpec kChecker = picture(4, 3, [](int x, int y) { return (x + y) % 2; });

TEST_F(ConvertFile, AGifIsReplacedByItsPngUnderTheSameName) {
    // The name says .jpg while the content is a GIF, so the conversion has to go by the bytes and
    // keep the name.
    const std::string path =
        write("zuvo_sns_7.jpg", GifBuilder(4, 3, {kBlack, kWhite}).image(kChecker).trailer().bytes());
    EXPECT_EQ(gifConvertPng(path.c_str(), m_messages.stream()), 0) << messages();
    const Bytes png = read(path);
    const std::vector<uint32_t> got = pixels(png, 4, 3);
    // Pixel 1 is (1, 0), where (1 + 0) % 2 gives index 1, white.
    EXPECT_EQ(got[1], opaque(kWhite));
    EXPECT_EQ(files(), std::vector<std::string>{"zuvo_sns_7.jpg"});
}

TEST_F(ConvertFile, AJpegIsLeftByteForByte) {
    const Bytes jpeg = {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 2, 3};
    const std::string path = write("photo.jpg", jpeg);
    EXPECT_EQ(gifConvertPng(path.c_str(), m_messages.stream()), 1);
    EXPECT_EQ(read(path), jpeg);
    EXPECT_EQ(messages(), "gif2png: not a GIF file\n");
}

TEST_F(ConvertFile, BrokenOrRefusedGifsAreLeftAsTheyWere) {
    const Bytes good = GifBuilder(4, 3, {kBlack, kWhite}).image(kChecker).trailer().bytes();
    // The last three bytes are the final LZW byte, the sub-block terminator and the trailer.
    const Bytes cut(good.begin(), good.end() - 3);
    Bytes zeroWidth = good;
    // 13 bytes of header and screen descriptor, 6 of the two-colour table, then the separator,
    // left and top (5) lead to offset 24, the low byte of the width 4.
    zeroWidth[13 + 6 + 5] = 0;  // the image descriptor's width
    for (const Bytes& gif : {cut, zeroWidth}) {
        const std::string path = write("picture.gif", gif);
        EXPECT_EQ(gifConvertPng(path.c_str(), m_messages.stream()), 1);
        EXPECT_EQ(read(path), gif);
        EXPECT_EQ(files(), std::vector<std::string>{"picture.gif"});
    }
}

TEST_F(ConvertFile, AMissingFileIsNoConversion) {
    EXPECT_EQ(gifConvertPng((m_folder.path() + "absent.gif").c_str(), m_messages.stream()), 1);
    // Unlike the JPEG, a missing file gives status 1 without a message.
    EXPECT_EQ(messages(), "");
    EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace gif_testing

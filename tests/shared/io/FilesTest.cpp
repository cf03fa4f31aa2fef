/*
 * Runs the compression, hashing and folder helpers against gzip, md5sum, zip, unzip and diff in a
 * scratch folder. Each test puts its input there with Write, calls a helper or a shell command,
 * and compares bytes through Read or the output that Run returns. The tests therefore need a POSIX
 * shell with those programs and XDG_DATA_HOME set before the fixture is built.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "shared/io/CompressHelper.h"
#include "shared/io/EncryptHelper.h"
#include "shared/io/FileHelper.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// Works in the test's own data folder, and checks our formats against the programs that everybody has.
class Files : public testing::Test {
protected:
    void Write(const fs::path& file, ByteView bytes) const {
        fs::create_directories((root / file).parent_path());
        FileHelper::AppendBytes(root / file, bytes);
    }

    Bytes Read(const fs::path& file) const {
        std::ifstream stream(root / file, std::ios::binary);
        return FileHelper::ReadToEnd(stream);
    }

    // Runs a command inside the data folder and returns what it printed. The parentheses send the
    // output of a whole chain to one file, and keep a cd within the command from moving that file.
    // Each call overwrites the file, and a non-zero exit status fails the test, which is how the
    // diff calls report a difference.
    Bytes Run(const std::string& command) const {
        EXPECT_EQ(std::system(fmt::format("cd \"$XDG_DATA_HOME\" && ({}) > output", command).c_str()), 0) << command;
        return Read("output");
    }

    // Must stay declared before sample, whose initialiser calls Run and so already reads through
    // root.
    const fs::path root = std::getenv("XDG_DATA_HOME");
    // The numbers 1 to 3000, one to a line: 13893 bytes that compress well.
    const Bytes sample = Run("seq 3000");
    const Bytes small{1, 2, 3};
};

TEST_F(Files, GzipAndMd5AgreeWithThePrograms) {
    Write("sample", sample);
    Write("ours.gz", CompressHelper::CompressBytes(sample));
    EXPECT_EQ(Run("gzip -dc ours.gz"), sample);
    EXPECT_EQ(CompressHelper::DeCompressBytes(Run("gzip -c sample")), sample);

    // md5sum prints the file name after the digest, so only the 32 hex digits are kept.
    const std::string digest = StringHelper::Utf8ToString(Run("md5sum sample")).substr(0, 32);
    EXPECT_EQ(EncryptHelper::MD5Bytes(sample), digest);
    EXPECT_EQ(EncryptHelper::FileMD5(root / "sample"), digest);
    EXPECT_THROW(EncryptHelper::FileMD5(root / "missing"), std::runtime_error);

    EXPECT_EQ(EncryptHelper::MD5Bytes({}), "");
    EXPECT_EQ(CompressHelper::CompressString(""), Bytes());
}

TEST_F(Files, ZipAgreesWithThePrograms) {
    Write("tree/x.txt", sample);
    Write("tree/sub/y.txt", small);
    for (const std::string password : {"", "secret"}) {
        const std::string option = password.empty() ? "" : "-P " + password;
        Write("memory.zip", CompressHelper::ZipCompressBytes(sample, password));
        // The in-memory archive stores its data under the entry name zipfile.
        EXPECT_EQ(Run("unzip -p " + option + " memory.zip zipfile"), sample);

        for (const int level : {0, 9}) {
            // The second level replaces the archive of the first, since the listing must again
            // show just two entries. Folders get no entry of their own.
            CompressHelper::ZipCommpressFile(root / "tree", root / "ours.zip", password, level);
            EXPECT_EQ(Run("unzip -Z1 ours.zip"), StringHelper::ToUtf8("x.txt\nsub/y.txt\n"));
            // Level 0 stores the data as it is, so headers make the archive larger than the
            // sample; level 9 must make it smaller.
            EXPECT_EQ(fs::file_size(root / "ours.zip") > sample.size(), level == 0);
            Run("unzip -o " + option + " ours.zip -d ours && diff -r tree ours");
        }

        Run("cd tree && zip -r " + option + " ../theirs.zip x.txt sub");
        // x.txt is named first on the command line, so it is the first entry, and its content is
        // what comes back.
        EXPECT_EQ(CompressHelper::ZipDeCompressBytes(Read("theirs.zip"), password), sample);
        CompressHelper::ZipDeCommpressFile(root / "theirs.zip", "", password);
        // The second password needs a fresh start, because zip would add to an archive that
        // already exists.
        Run("diff -r tree theirs && rm -r ours theirs *.zip");
    }
}

TEST_F(Files, AWrongPasswordFailsAndCostsNoFile) {
    Write("x", sample);
    Write("target/x", small);
    CompressHelper::ZipCommpressFile(root / "x", root / "x.zip", "secret");
    EXPECT_THROW(CompressHelper::ZipDeCompressBytes(Read("x.zip")), std::runtime_error);
    // The target already has a file x. It must keep its old bytes, and cat over the whole folder
    // would also reveal a partly written leftover.
    EXPECT_THROW(CompressHelper::ZipDeCommpressFile(root / "x.zip", root / "target", "guess"), std::runtime_error);
    EXPECT_EQ(Run("cat target/*"), small);
}

TEST_F(Files, ExtractionStaysInsideItsFolder) {
    Write("deep/escape", small);
    // Zipping from within deep/er records the entry as ../escape, which would land beside the
    // target folder instead of in it.
    Run("mkdir deep/er && cd deep/er && zip ../../evil.zip ../escape");
    EXPECT_THROW(CompressHelper::ZipDeCommpressFile(root / "evil.zip", root / "target"), std::runtime_error);
    EXPECT_FALSE(fs::exists(root / "escape"));
}

TEST_F(Files, DamagedDataNeverPassesForGood) {
    const Bytes content(sample.begin(), sample.begin() + 200);
    // Each format pairs packed bytes with the function that unpacks them; the lambda captures
    // nothing, so it converts to a plain function pointer.
    const std::pair<Bytes, Bytes (*)(ByteView)> formats[] = {
        {CompressHelper::CompressBytes(content), CompressHelper::DeCompressBytes},
        {CompressHelper::ZipCompressBytes(content, "p"),
         [](ByteView data) { return CompressHelper::ZipDeCompressBytes(data, "p"); }}};
    for (const auto& [packed, unpack] : formats) {
        // Every cut must be noticed. A changed byte may either throw or still give the exact
        // content, but may not give different content.
        for (std::size_t at = 1; at < packed.size(); ++at) {
            EXPECT_THROW(unpack(ByteView(packed).first(at)), std::runtime_error) << "cut at " << at;
            Bytes garbled = packed;
            garbled[at] ^= 0x55;
            try {
                EXPECT_EQ(unpack(garbled), content) << "garbled at " << at;
            } catch (const std::runtime_error&) {
                // Noticed. A byte that carries no meaning may also go unnoticed.
            }
        }
    }
}

TEST_F(Files, AFolderCopiesToASiblingButNotIntoItself) {
    Write("Guest/save", sample);
    Write("Guest/sub/more", small);
    Write("Guest2/save", small);
    // Guest2 begins with the same letters as Guest, so comparing the paths as plain text would
    // wrongly take it for a subfolder. Its old save is overwritten.
    FileHelper::CopyDirectory(root / "Guest", root / "Guest2");
    Run("diff -r Guest Guest2");
    // The same folder, a trailing slash, another letter case and a path that needs normalising
    // first are all recognised.
    for (const char* target : {"Guest", "Guest/", "guest/new", "Guest2/../Guest/sub"}) {
        EXPECT_THROW(FileHelper::CopyDirectory(root / "Guest", root / target), std::invalid_argument) << target;
    }
    // Copying a missing folder neither throws nor creates the target, and -1 is the type of a path
    // that does not exist.
    FileHelper::CopyDirectory(root / "missing", root / "copy");
    EXPECT_EQ(FileHelper::GetFileType(root / "copy"), -1);
    FileHelper::CleanDirectory(root / "Guest2");
    EXPECT_TRUE(fs::is_empty(root / "Guest2"));
}

}  // namespace
}  // namespace velmor

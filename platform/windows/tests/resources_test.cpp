// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads klevunya.exe's and the installer's resources as Windows does: icon sizes, version
// information, manifests.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace {

std::wstring exePath;

// The path as the build machine names it; Wine's Z: drive is that machine's root.
std::wstring WindowsPath(const char* path) {
    std::wstring out;
    if (path[0] == '/') {
        out = L"Z:";
    }
    for (const char* p = path; *p != '\0'; ++p) {
        out += *p == '/' ? L'\\' : wchar_t(static_cast<unsigned char>(*p));
    }
    return out;
}

std::wstring setupPath;

// The supportedOS id of Windows 10 and 11.
const std::string Windows10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";

// The version information of a file, its string blocks by language.
class VersionInfo {
  public:
    // What Windows finds for the file.
    explicit VersionInfo(const std::wstring& path) {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        if (size > 0) {
            data_.resize(size);
            if (!GetFileVersionInfoW(path.c_str(), 0, size, data_.data())) {
                data_.clear();
            }
        }
    }
    // The version resource of one language, of a file that has one for each, as the
    // installer has: Explorer shows the one of the system's language.
    VersionInfo(const std::wstring& path, WORD language) {
        HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (module == nullptr) {
            return;
        }
        if (HRSRC info = FindResourceExW(module, RT_VERSION, MAKEINTRESOURCEW(1), language)) {
            const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, info)));
            // With room after it, as GetFileVersionInfo leaves for VerQueryValue.
            data_.assign(bytes, bytes + SizeofResource(module, info));
            data_.resize(data_.size() * 2);
        }
        FreeLibrary(module);
    }
    bool loaded() const { return !data_.empty(); }
    // The languages of the translation table, in its order.
    std::vector<WORD> languages() const {
        std::vector<WORD> out;
        for (const Translation& t : translations()) {
            out.push_back(t.language);
        }
        return out;
    }
    // The code pages of the translation table, in its order.
    std::vector<WORD> codePages() const {
        std::vector<WORD> out;
        for (const Translation& t : translations()) {
            out.push_back(t.codePage);
        }
        return out;
    }
    // A value of the block of a language, in the code page the translation table pairs it
    // with; empty when missing.
    std::wstring Value(WORD language, const wchar_t* key) const {
        for (const Translation& t : translations()) {
            if (t.language != language) {
                continue;
            }
            wchar_t block[64];
            std::swprintf(block, 64, L"\\StringFileInfo\\%04X%04X\\", t.language, t.codePage);
            wchar_t* text = nullptr;
            UINT chars = 0;
            const std::wstring path = block + std::wstring(key);
            if (VerQueryValueW(data_.data(), path.c_str(), reinterpret_cast<void**>(&text),
                               &chars) &&
                chars > 0) {
                return std::wstring(text);
            }
        }
        return {};
    }
    const VS_FIXEDFILEINFO* Fixed() const {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        if (!loaded() ||
            !VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
            return nullptr;
        }
        return fixed;
    }

  private:
    struct Translation {
        WORD language;
        WORD codePage;
    };
    std::vector<Translation> translations() const {
        Translation* table = nullptr;
        UINT length = 0;
        if (!loaded() || !VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation",
                                         reinterpret_cast<void**>(&table), &length)) {
            return {};
        }
        return std::vector<Translation>(table, table + length / sizeof(Translation));
    }
    std::vector<char> data_;
};

// The application manifest of a program, empty when it has none.
std::string ManifestOf(const std::wstring& path) {
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return {};
    }
    std::string out;
    if (HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, info)));
        out.assign(bytes, SizeofResource(module, info));
    }
    FreeLibrary(module);
    return out;
}

// Every supportedOS id a manifest lists, in its order.
std::vector<std::string> SupportedOs(const std::string& manifest) {
    std::vector<std::string> ids;
    const std::string tag = "<supportedOS Id=\"";
    for (auto at = manifest.find(tag); at != std::string::npos; at = manifest.find(tag, at)) {
        at += tag.size();
        ids.push_back(manifest.substr(at, manifest.find('"', at) - at));
    }
    return ids;
}

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        module_ = LoadLibraryExW(exePath.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot open the game's executable";
    }
    void TearDown() override {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    // The bytes of one resource, empty when it is missing.
    std::string Resource(LPCWSTR type, LPCWSTR name) const {
        HRSRC info = FindResourceW(module_, name, type);
        if (info == nullptr) {
            return {};
        }
        HGLOBAL data = LoadResource(module_, info);
        const char* bytes = static_cast<const char*>(LockResource(data));
        return std::string(bytes, SizeofResource(module_, info));
    }
    HMODULE module_ = nullptr;
};

TEST_F(ResourcesTest, ProgramIconHoldsEverySizeFrom16To256) {
    const std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
    ASSERT_GE(group.size(), 6u) << "no icon group 1";
    // GRPICONDIR: reserved, type, count; then 14-byte entries whose first byte is the width.
    const auto count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5])
                                                                  << 8;
    ASSERT_EQ(group.size(), 6u + 14u * count);
    std::set<int> sizes;
    for (int i = 0; i < count; ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        const int height = static_cast<unsigned char>(group[6 + 14 * i + 1]);
        EXPECT_EQ(width, height);
        sizes.insert(width == 0 ? 256 : width);
    }
    for (int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}) {
        EXPECT_TRUE(sizes.count(size)) << size << " px missing";
    }
    // The window and taskbar load it like this.
    HICON icon =
        static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    EXPECT_NE(icon, nullptr);
    if (icon != nullptr) {
        DestroyIcon(icon);
    }
}

// The title bar and task bar ask for the icon at 16 and 32 pixels at 100 %, 20 at 125 % and
// 24 at 150 %. Each of these comes out of Windows' own loading as the drawing made for it, in
// a handful of colours; a larger image scaled down would bring dozens.
TEST_F(ResourcesTest, SmallIconSizesLoadAsDrawn) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    for (int size : {16, 20, 24, 32}) {
        HICON icon = static_cast<HICON>(
            LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr) << size << " px";
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info)) << size << " px";
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmHeight, size);

        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        format.bmiHeader.biWidth = size;
        format.bmiHeader.biHeight = -size;  // top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint32_t> pixels(std::size_t(size) * size);
        const int rows =
            GetDIBits(dc, info.hbmColor, 0, UINT(size), pixels.data(), &format, DIB_RGB_COLORS);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
        ASSERT_EQ(rows, size) << size << " px";
        const std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
        EXPECT_LE(colours.size(), 8u) << size << " px: scaled rather than drawn";
        EXPECT_GE(colours.size(), 4u) << size << " px";
    }
    DeleteDC(dc);
}

TEST_F(ResourcesTest, VersionInformationNamesTheProductInRussianAndEnglish) {
    const VersionInfo info(exePath);
    ASSERT_TRUE(info.loaded()) << "no version information";
    // Russian first: Explorer falls back to the first block where the system's language has
    // none. Both in Unicode (code page 1200).
    ASSERT_EQ(info.languages(), (std::vector<WORD>{0x0419, 0x0409}));
    EXPECT_EQ(info.codePages(), (std::vector<WORD>{1200, 1200}));
    const struct {
        WORD language;
        const wchar_t* productName;
    } blocks[] = {
        {0x0419, L"\u041a\u043b\u0435\u0432\u0443\u043d\u044f"},  // Клевуня
        {0x0409, L"Klevunya"},
    };
    for (const auto& block : blocks) {
        SCOPED_TRACE(block.language);
        EXPECT_EQ(info.Value(block.language, L"ProductName"), block.productName);
        EXPECT_EQ(info.Value(block.language, L"CompanyName"), L"The Klevunya developers");
        EXPECT_EQ(info.Value(block.language, L"ProductVersion"), L"" KLEVUNYA_VERSION);
        EXPECT_EQ(info.Value(block.language, L"OriginalFilename"), L"klevunya.exe");
    }

    const VS_FIXEDFILEINFO* fixed = info.Fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
}

TEST(SetupTest, VersionInformationNamesTheCompanyInBothLanguages) {
    const struct {
        WORD language;
        const wchar_t* description;
    } blocks[] = {
        // Установка Клевуни: the name declined, as the installer's own caption has it.
        {0x0419,
         L"\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430 "
         L"\u041a\u043b\u0435\u0432\u0443\u043d\u0438 " KLEVUNYA_VERSION},
        {0x0409, L"Klevunya " KLEVUNYA_VERSION L" Setup"},
    };
    for (const auto& block : blocks) {
        SCOPED_TRACE(block.language);
        const VersionInfo info(setupPath, block.language);
        ASSERT_TRUE(info.loaded()) << "no version information in this language";
        EXPECT_EQ(info.Value(block.language, L"CompanyName"), L"The Klevunya developers");
        EXPECT_EQ(info.Value(block.language, L"ProductVersion"), L"" KLEVUNYA_VERSION);
        EXPECT_EQ(info.Value(block.language, L"FileDescription"), block.description);
    }
}

TEST_F(ResourcesTest, ManifestDeclaresPerMonitorDpiAwarenessAndNoElevation) {
    const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty()) << "no application manifest";
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

// Both programs claim only the Windows versions Qt 6 runs on: a claim of Windows 7 or 8 lets
// an install succeed where the game then cannot start.
TEST(ManifestTest, ProgramAndSetupClaimOnlyWindows10AndLater) {
    for (const std::wstring* path : {&exePath, &setupPath}) {
        SCOPED_TRACE(path == &exePath ? "klevunya.exe" : "the installer");
        const std::string manifest = ManifestOf(*path);
        ASSERT_FALSE(manifest.empty()) << "no application manifest";
        EXPECT_EQ(SupportedOs(manifest), std::vector<std::string>{Windows10});
    }
}

// The setup program is drawn at the display's scale instead of stretched by Windows.
TEST(SetupTest, ManifestDeclaresDpiAwareness) {
    const std::string manifest = ManifestOf(setupPath);
    ASSERT_FALSE(manifest.empty()) << "the installer has no manifest";
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find(">System</dpiAwareness>"), std::string::npos);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s KLEVUNYA.EXE SETUP.EXE\n", argv[0]);
        return 2;
    }
    exePath = WindowsPath(argv[1]);
    setupPath = WindowsPath(argv[2]);
    return RUN_ALL_TESTS();
}

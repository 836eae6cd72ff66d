// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads klevunya.exe's resources as Windows does: icon sizes, version information, manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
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

TEST_F(ResourcesTest, VersionInformationNamesTheProduct) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exePath.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exePath.c_str(), 0, size, info.data()));

    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translations), &length));
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translations[0].language, 0x0419);  // Russian
    EXPECT_EQ(translations[0].codePage, 1200);    // Unicode

    auto value = [&](const wchar_t* key) {
        wchar_t* text = nullptr;
        UINT chars = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + key;
        if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &chars)) {
            return std::wstring();
        }
        return std::wstring(text);
    };
    EXPECT_EQ(value(L"ProductName"), L"\u041a\u043b\u0435\u0432\u0443\u043d\u044f");  // Клевуня
    EXPECT_EQ(value(L"ProductVersion"), L"" KLEVUNYA_VERSION);
    EXPECT_EQ(value(L"OriginalFilename"), L"klevunya.exe");

    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
}

TEST_F(ResourcesTest, ManifestDeclaresPerMonitorDpiAwarenessAndNoElevation) {
    const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty()) << "no application manifest";
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s KLEVUNYA.EXE\n", argv[0]);
        return 2;
    }
    exePath = WindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}

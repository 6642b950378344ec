// Shows what tests/lsan.supp hides and what it must not: run under the leak
// checker with "fontconfig" it keeps a font pattern and a character set alive
// in globals until exit, as Qt's font database does (fontconfig's offsets
// make their arrays look unreferenced); with "ours" it leaks memory of its
// own, which must still be reported.
#include <fontconfig/fontconfig.h>

#include <cstring>

FcPattern *keptPattern = nullptr;
FcCharSet *keptCharSet = nullptr;
int *leaked = nullptr;

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "fontconfig") == 0) {
        keptPattern = FcPatternCreate();
        FcPatternAddString(keptPattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>("Liberation Sans"));
        for (int weight = 0; weight < 20; ++weight)
            FcPatternAddInteger(keptPattern, FC_WEIGHT, weight);
        FcPatternAddDouble(keptPattern, FC_PIXEL_SIZE, 11.0);
        keptCharSet = FcCharSetCreate();
        for (FcChar32 c = 0; c < 0x3000; c += 97)
            FcCharSetAddChar(keptCharSet, c);
        return 0;
    }
    if (std::strcmp(mode, "ours") == 0) {
        leaked = new int[48]();
        leaked = nullptr;
        return 0;
    }
    return 2;
}

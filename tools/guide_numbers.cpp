// Prints every number the teachers' guides quote about the program, as the
// program's code computes it: key, the value as the German and the English
// guide write it, and what it is. `guide_numbers [runs]` (default 100).

#include "guidenumbers.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : guide::GuideRuns;
    if (runs < 2) {
        std::fprintf(stderr, "usage: guide_numbers [runs >= 2]\n");
        return 2;
    }
    for (const guide::Number &n : guide::guideNumbers(runs))
        std::printf("%-32s %12s %12s   %s\n", n.key.c_str(), n.text(',').c_str(), n.text('.').c_str(), n.meaning.c_str());
    return 0;
}

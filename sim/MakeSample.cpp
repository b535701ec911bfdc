// mr415dk-make-sample OUT.sin: writes the demo radio's configuration.
#include <cstdio>
#include <string>

#include "model/SinFile.h"
#include "sim/SampleImage.h"

int main(int argc, char** argv)
{
    // Exactly one argument, the output path, is accepted. Anything else prints usage and exits
    // with 2, and a failed save exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: mr415dk-make-sample OUT.sin\n");
        return 2;
    }
    mr::Message error;
    if (!mr::SaveSinFile(argv[1], mr::sim::SampleImage(), error)) {
        std::fprintf(stderr, "mr415dk-make-sample: %s\n", mr::CanonicalText(error).c_str());
        return 1;
    }
    return 0;
}

// Hashes (FNV-1a over the bytes R, G, B, 255 of each pixel) of the pictures
// the rasteriser draws: every picture of the start values, the hostile sets
// and the first random sets in both schemes, and the frequency-response view
// with coordinates far outside the window. They were first recorded from the
// Qt canvas with QPainter before it gave way to the rasteriser, which drew
// every one of them with the same pixels. A picture changed on purpose since
// then carries a note: "0 V" left out where it would cover "Umin" or "Umax"
// (15 sets whose signal stays on one side of 0 V), or the program's own
// correctly rounded sine and arc tangent in place of the C library's (a pixel
// moved in one set with phases of about 1E+999). Written by
// referenzbilder_schreiben (cmake --build build --target referenzbilder),
// which says which pictures differ.
#pragma once

#include <cstdint>

#include "bildfolge.h"

// The sets: parametersaetze(referenz_zufallssaetze), every one.
inline constexpr int referenz_zufallssaetze = 40;

struct Referenzbild {
  int satz;
  bool hell;
  Bild bild;
  std::uint64_t hash;
};

inline constexpr Referenzbild referenzbilder[] = {
    {0, false, Bild::erster_zeichenlauf, 0xd4e458ec9f807ae1ULL},
    {0, false, Bild::ausgang, 0xe51c88c5aa8f0169ULL},
    {0, false, Bild::frequenzgang, 0x62f62fd72a91e0d8ULL},
    {0, false, Bild::ausgang_nach_frequenzgang, 0xbebadda0b1080240ULL},
    {0, true, Bild::erster_zeichenlauf, 0xfbfb73c2e7aa6685ULL},
    {0, true, Bild::ausgang, 0xc7cc286dc6f8eed9ULL},
    {0, true, Bild::frequenzgang, 0x5b5c1536b6a2d825ULL},
    {0, true, Bild::ausgang_nach_frequenzgang, 0x1dfe3c96cfaa6cf5ULL},
    {1, false, Bild::erster_zeichenlauf, 0x4fbc1a7c19d5a25cULL},
    {1, false, Bild::ausgang, 0xe8b7e9a65ec5a2b6ULL},
    {1, false, Bild::frequenzgang, 0x6e0d4b4104f2c685ULL},
    {1, false, Bild::ausgang_nach_frequenzgang, 0x4c3ff79cb5ea4bbbULL},
    {1, true, Bild::erster_zeichenlauf, 0xac42cf3c345ba05ULL},
    {1, true, Bild::ausgang, 0x5f9799df0f072aafULL},
    {1, true, Bild::frequenzgang, 0xc60fcafe9a6e889ULL},
    {1, true, Bild::ausgang_nach_frequenzgang, 0xc3dae728ef83286fULL},
    {2, false, Bild::erster_zeichenlauf, 0x740c804a49c0a325ULL},
    {2, false, Bild::ausgang, 0x740c804a49c0a325ULL},
    {2, false, Bild::frequenzgang, 0x740c804a49c0a325ULL},
    {2, false, Bild::ausgang_nach_frequenzgang, 0x740c804a49c0a325ULL},
    {2, true, Bild::erster_zeichenlauf, 0xa7d8d15fb5ef6325ULL},
    {2, true, Bild::ausgang, 0xa7d8d15fb5ef6325ULL},
    {2, true, Bild::frequenzgang, 0xa7d8d15fb5ef6325ULL},
    {2, true, Bild::ausgang_nach_frequenzgang, 0xa7d8d15fb5ef6325ULL},
    {3, false, Bild::erster_zeichenlauf, 0xb7de496dc864eb3dULL},
    {3, false, Bild::ausgang, 0xe5b14a06875de8b4ULL},
    {3, false, Bild::frequenzgang, 0x38ca576dbd0094cdULL},
    {3, false, Bild::ausgang_nach_frequenzgang, 0x3bcca4c90e64b9d8ULL},
    {3, true, Bild::erster_zeichenlauf, 0x48c4c6469faa3211ULL},
    {3, true, Bild::ausgang, 0xfd33254d4b0cb2d1ULL},
    {3, true, Bild::frequenzgang, 0x6a416d3a9a53105cULL},
    {3, true, Bild::ausgang_nach_frequenzgang, 0x9ce0181119330a9cULL},
    {4, false, Bild::erster_zeichenlauf, 0x3a52736d46094989ULL},
    {4, false, Bild::ausgang, 0x2fa48378b8f57179ULL},
    {4, false, Bild::frequenzgang, 0x88a14fb9b0b506f3ULL},
    {4, false, Bild::ausgang_nach_frequenzgang, 0x28340333b31b4adbULL},
    {4, true, Bild::erster_zeichenlauf, 0xa9021bbb649c9711ULL},
    {4, true, Bild::ausgang, 0xe9717a7ee5c2d688ULL},
    {4, true, Bild::frequenzgang, 0xcf7ccef7c273c58aULL},
    {4, true, Bild::ausgang_nach_frequenzgang, 0x4a9f46d3088eed3ULL},
    {5, false, Bild::erster_zeichenlauf, 0x740c804a49c0a325ULL},
    {5, false, Bild::ausgang, 0x740c804a49c0a325ULL},
    {5, false, Bild::frequenzgang, 0x740c804a49c0a325ULL},
    {5, false, Bild::ausgang_nach_frequenzgang, 0x740c804a49c0a325ULL},
    {5, true, Bild::erster_zeichenlauf, 0xa7d8d15fb5ef6325ULL},
    {5, true, Bild::ausgang, 0xa7d8d15fb5ef6325ULL},
    {5, true, Bild::frequenzgang, 0xa7d8d15fb5ef6325ULL},
    {5, true, Bild::ausgang_nach_frequenzgang, 0xa7d8d15fb5ef6325ULL},
    {6, false, Bild::erster_zeichenlauf, 0x6166162a14eeb6f9ULL},
    {6, false, Bild::ausgang, 0xa04622f7b34f76dcULL},
    {6, false, Bild::frequenzgang, 0x542249180a080379ULL},
    {6, false, Bild::ausgang_nach_frequenzgang, 0x1a87a456352abf10ULL},
    {6, true, Bild::erster_zeichenlauf, 0xb5a7bf61bf484311ULL},
    {6, true, Bild::ausgang, 0x766893a8870df27dULL},
    {6, true, Bild::frequenzgang, 0x9a8d33b2a441e81cULL},
    {6, true, Bild::ausgang_nach_frequenzgang, 0x10ffaa48bbd05b0ULL},
    {7, false, Bild::erster_zeichenlauf, 0xa8919a82fed469e7ULL},
    {7, false, Bild::ausgang, 0xe1cb1c267e264febULL},
    {7, false, Bild::frequenzgang, 0xbb2fc66e5261158bULL},
    {7, false, Bild::ausgang_nach_frequenzgang, 0xec5ed852e07ea97bULL},
    {7, true, Bild::erster_zeichenlauf, 0x5fe3ebec4fde5a07ULL},
    {7, true, Bild::ausgang, 0x71813c68f5a05feeULL},
    {7, true, Bild::frequenzgang, 0x2ef1be4df59f1337ULL},
    {7, true, Bild::ausgang_nach_frequenzgang, 0xdefc17163a0ea462ULL},
    {8, false, Bild::erster_zeichenlauf, 0xac693ee5005df009ULL},
    {8, false, Bild::ausgang, 0xbe449ed56f4b140bULL},
    {8, false, Bild::frequenzgang, 0x905a4673a67a6e4fULL},
    {8, false, Bild::ausgang_nach_frequenzgang, 0x5cb4ee7b836b54bdULL},
    {8, true, Bild::erster_zeichenlauf, 0x9540bea7d4594a11ULL},
    {8, true, Bild::ausgang, 0xf407bc634d6dd54fULL},
    {8, true, Bild::frequenzgang, 0x621fa40543bba22eULL},
    {8, true, Bild::ausgang_nach_frequenzgang, 0x543b438904d8b6e8ULL},
    {9, false, Bild::erster_zeichenlauf, 0xaffe13196884add4ULL},
    {9, false, Bild::ausgang, 0x80505a6c5b114b23ULL},
    {9, false, Bild::frequenzgang, 0xf7ff9ba7e8991250ULL},
    {9, false, Bild::ausgang_nach_frequenzgang, 0x2dc927164e56ce27ULL},
    {9, true, Bild::erster_zeichenlauf, 0x5b4993e19685215cULL},
    {9, true, Bild::ausgang, 0x97a80c166a92442eULL},
    {9, true, Bild::frequenzgang, 0xeb88bed5edba7ed4ULL},
    {9, true, Bild::ausgang_nach_frequenzgang, 0xee7cc5311fccc302ULL},
    {10, false, Bild::erster_zeichenlauf, 0x922cbf7281c5c8b0ULL},
    {10, false, Bild::ausgang, 0x1490f766d6b09c9dULL},
    {10, false, Bild::frequenzgang, 0xc560933da5a1cf25ULL},
    {10, false, Bild::ausgang_nach_frequenzgang, 0xe110f6eacee43fb4ULL},
    {10, true, Bild::erster_zeichenlauf, 0x49675d51716c0cd4ULL},
    {10, true, Bild::ausgang, 0x87ea3885cbaa196cULL},
    {10, true, Bild::frequenzgang, 0xdb2ffac8ad7225f8ULL},
    {10, true, Bild::ausgang_nach_frequenzgang, 0xff330b1f9c4aa39cULL},
    {11, false, Bild::erster_zeichenlauf, 0xbfe97e3e29660a95ULL},  // drawn anew: "0 V" left out
    {11, false, Bild::ausgang, 0x731a3977e2f25718ULL},             // drawn anew: "0 V" left out
    {11, false, Bild::frequenzgang, 0xd35609f0773647a1ULL},        // drawn anew: "0 V" left out
    {11, false, Bild::ausgang_nach_frequenzgang,
     0x6113a2333f52bda0ULL},                                      // drawn anew: "0 V" left out
    {11, true, Bild::erster_zeichenlauf, 0xc48513b55840c8ccULL},  // drawn anew: "0 V" left out
    {11, true, Bild::ausgang, 0xcdb194c56b1c3275ULL},             // drawn anew: "0 V" left out
    {11, true, Bild::frequenzgang, 0x8690b40983612114ULL},        // drawn anew: "0 V" left out
    {11, true, Bild::ausgang_nach_frequenzgang,
     0xc17b20bf41f19791ULL},  // drawn anew: "0 V" left out
    {12, false, Bild::erster_zeichenlauf, 0x74b2c1d86c176f76ULL},
    {12, false, Bild::ausgang, 0x1eb460e0c5aeed4dULL},
    {12, false, Bild::frequenzgang, 0x7c36d2f07cf8b9b6ULL},
    {12, false, Bild::ausgang_nach_frequenzgang, 0x7dd1a37c46ab02a5ULL},
    {12, true, Bild::erster_zeichenlauf, 0xc7aab239c8487d1bULL},
    {12, true, Bild::ausgang, 0xe5dc5b4fba9bdce8ULL},
    {12, true, Bild::frequenzgang, 0x55a38dbf61021edbULL},
    {12, true, Bild::ausgang_nach_frequenzgang, 0x6cd76ed25246db28ULL},
    {13, false, Bild::erster_zeichenlauf, 0xebf8ad9cb92ab4f0ULL},
    {13, false, Bild::ausgang, 0xd767414b4e91dd5cULL},
    {13, false, Bild::frequenzgang, 0xa35b6d2d8a770b2dULL},
    {13, false, Bild::ausgang_nach_frequenzgang, 0x409d44a2d72938e9ULL},
    {13, true, Bild::erster_zeichenlauf, 0x5e627f3ad3eb3154ULL},
    {13, true, Bild::ausgang, 0xc3f9a2d5bd384f49ULL},
    {13, true, Bild::frequenzgang, 0x294622448919c354ULL},
    {13, true, Bild::ausgang_nach_frequenzgang, 0x18ce2e5550c908a9ULL},
    {14, false, Bild::erster_zeichenlauf, 0x282132ae6a158e25ULL},  // drawn anew: "0 V" left out
    {14, false, Bild::ausgang, 0x7695d1442afa60b7ULL},             // drawn anew: "0 V" left out
    {14, false, Bild::frequenzgang, 0x4163ad73bee2e5c4ULL},        // drawn anew: "0 V" left out
    {14, false, Bild::ausgang_nach_frequenzgang,
     0x7a5334e5e1752326ULL},                                      // drawn anew: "0 V" left out
    {14, true, Bild::erster_zeichenlauf, 0x34a11e3d4d8d0bf1ULL},  // drawn anew: "0 V" left out
    {14, true, Bild::ausgang, 0xb416c5df834337efULL},             // drawn anew: "0 V" left out
    {14, true, Bild::frequenzgang, 0x25a94fd70736e969ULL},        // drawn anew: "0 V" left out
    {14, true, Bild::ausgang_nach_frequenzgang,
     0xa20eb9b4509e5e0fULL},  // drawn anew: "0 V" left out
    {15, false, Bild::erster_zeichenlauf, 0xff45f465ed337c88ULL},
    {15, false, Bild::ausgang, 0x3b8ce9397310b0d0ULL},
    {15, false, Bild::frequenzgang, 0x9916e64a85162b7dULL},
    {15, false, Bild::ausgang_nach_frequenzgang, 0xff5925a23b2e277dULL},
    {15, true, Bild::erster_zeichenlauf, 0x26194a64a64c98c5ULL},
    {15, true, Bild::ausgang, 0x8ecab5f834a72b29ULL},
    {15, true, Bild::frequenzgang, 0x6ef827f69a6ac895ULL},
    {15, true, Bild::ausgang_nach_frequenzgang, 0xfe65f0757898d281ULL},
    {16, false, Bild::erster_zeichenlauf, 0x44aa098feff73901ULL},
    {16, false, Bild::ausgang, 0x29d138e47683fd3cULL},
    {16, false, Bild::frequenzgang, 0xeabc96751c0c3de1ULL},
    {16, false, Bild::ausgang_nach_frequenzgang, 0xa07b282be7ae21c8ULL},
    {16, true, Bild::erster_zeichenlauf, 0xe489a8ae9a68ddb9ULL},
    {16, true, Bild::ausgang, 0x7450ac757812aacULL},
    {16, true, Bild::frequenzgang, 0xfbcfbea9646af3c5ULL},
    {16, true, Bild::ausgang_nach_frequenzgang, 0xe9aa673f1495d43cULL},
    {17, false, Bild::erster_zeichenlauf, 0x7645005d668c7459ULL},  // drawn anew: "0 V" left out
    {17, false, Bild::ausgang, 0x6e9d15c135283545ULL},             // drawn anew: "0 V" left out
    {17, false, Bild::frequenzgang, 0xb53a10f1dbfe6e2fULL},        // drawn anew: "0 V" left out
    {17, false, Bild::ausgang_nach_frequenzgang,
     0xcb7d3295c9d959c3ULL},                                      // drawn anew: "0 V" left out
    {17, true, Bild::erster_zeichenlauf, 0x690344700db8e501ULL},  // drawn anew: "0 V" left out
    {17, true, Bild::ausgang, 0xbfa578c75cc91328ULL},             // drawn anew: "0 V" left out
    {17, true, Bild::frequenzgang, 0xbff8fad8db7eaaebULL},        // drawn anew: "0 V" left out
    {17, true, Bild::ausgang_nach_frequenzgang,
     0xaf38a94a76d58f1aULL},  // drawn anew: "0 V" left out
    {18, false, Bild::erster_zeichenlauf, 0x2aaea60847b8f064ULL},
    {18, false, Bild::ausgang, 0xfca605d868bfeba4ULL},
    {18, false, Bild::frequenzgang, 0xc9873c709d9d57f4ULL},
    {18, false, Bild::ausgang_nach_frequenzgang, 0x607cff3d90516334ULL},
    {18, true, Bild::erster_zeichenlauf, 0x9792d75cec0c262dULL},
    {18, true, Bild::ausgang, 0x9006060608876650ULL},
    {18, true, Bild::frequenzgang, 0xdd9445e9034fddbcULL},
    {18, true, Bild::ausgang_nach_frequenzgang, 0xe1fee91b8de6c01dULL},
    {19, false, Bild::erster_zeichenlauf, 0xe151dd630af83951ULL},
    {19, false, Bild::ausgang, 0x220f264d51e82119ULL},
    {19, false, Bild::frequenzgang, 0x8fbe7cea919ed362ULL},
    {19, false, Bild::ausgang_nach_frequenzgang, 0x53ff8cc5e2d208f2ULL},
    {19, true, Bild::erster_zeichenlauf, 0xb6c1b97a116eaebdULL},
    {19, true, Bild::ausgang, 0xa13934131e9c4c7cULL},
    {19, true, Bild::frequenzgang, 0x2f454e76cddbd846ULL},
    {19, true, Bild::ausgang_nach_frequenzgang, 0x2d2cdf6dc2cff6dfULL},
    {20, false, Bild::erster_zeichenlauf, 0x31aac5bf83080eadULL},  // drawn anew: "0 V" left out
    {20, false, Bild::ausgang, 0xb8c6b2c8d5913accULL},             // drawn anew: "0 V" left out
    {20, false, Bild::frequenzgang, 0x6797f3e728781d4cULL},        // drawn anew: "0 V" left out
    {20, false, Bild::ausgang_nach_frequenzgang,
     0x3331cf663502150dULL},                                      // drawn anew: "0 V" left out
    {20, true, Bild::erster_zeichenlauf, 0xe89a2695729bd4dcULL},  // drawn anew: "0 V" left out
    {20, true, Bild::ausgang, 0xd7df10369dc1dbb0ULL},             // drawn anew: "0 V" left out
    {20, true, Bild::frequenzgang, 0x9ec4556220f86989ULL},        // drawn anew: "0 V" left out
    {20, true, Bild::ausgang_nach_frequenzgang,
     0xfde5ffb0cd82e8b5ULL},  // drawn anew: "0 V" left out
    {21, false, Bild::erster_zeichenlauf, 0x2ec8d316db2a9beULL},
    {21, false, Bild::ausgang, 0xf58ae669ff073ad8ULL},
    {21, false, Bild::frequenzgang, 0x23c14f26d10b236ULL},
    {21, false, Bild::ausgang_nach_frequenzgang, 0x2d154d2a0a1399a8ULL},
    {21, true, Bild::erster_zeichenlauf, 0xe1f735075d85352fULL},
    {21, true, Bild::ausgang, 0xbacba34737cc2ac1ULL},
    {21, true, Bild::frequenzgang, 0xcfd6aa3811b2674fULL},
    {21, true, Bild::ausgang_nach_frequenzgang, 0xdfc42ba0e0604989ULL},
    {22, false, Bild::erster_zeichenlauf, 0xb51dd4fcb2ea6c08ULL},  // drawn anew: "0 V" left out
    {22, false, Bild::ausgang, 0x973ceb841a1f8654ULL},             // drawn anew: "0 V" left out
    {22, false, Bild::frequenzgang, 0xd01582b0c5f1bba6ULL},        // drawn anew: "0 V" left out
    {22, false, Bild::ausgang_nach_frequenzgang,
     0x1a13e2b34e3efe5aULL},                                      // drawn anew: "0 V" left out
    {22, true, Bild::erster_zeichenlauf, 0x3e6d829b2174ae20ULL},  // drawn anew: "0 V" left out
    {22, true, Bild::ausgang, 0x84c4f20bb9c67e51ULL},             // drawn anew: "0 V" left out
    {22, true, Bild::frequenzgang, 0x4789c3180938471aULL},        // drawn anew: "0 V" left out
    {22, true, Bild::ausgang_nach_frequenzgang,
     0xfc965033b230f6a3ULL},  // drawn anew: "0 V" left out
    {23, false, Bild::erster_zeichenlauf, 0x7475f90cd87caa10ULL},
    {23, false, Bild::ausgang, 0x137ebbcd5ea820adULL},
    {23, false, Bild::frequenzgang, 0xda0f94d33de068aaULL},
    {23, false, Bild::ausgang_nach_frequenzgang, 0x77a74dbd3f533bffULL},
    {23, true, Bild::erster_zeichenlauf, 0xe20c3080e40ba095ULL},
    {23, true, Bild::ausgang, 0x3561120b71d8faadULL},
    {23, true, Bild::frequenzgang, 0xb2f80ef0fb9167f7ULL},
    {23, true, Bild::ausgang_nach_frequenzgang, 0x2f5b110ac38ebbe7ULL},
    {24, false, Bild::erster_zeichenlauf, 0xd128795689474e50ULL},  // drawn anew: "0 V" left out
    {24, false, Bild::ausgang, 0xe3e12fb2e01e5e4eULL},             // drawn anew: "0 V" left out
    {24, false, Bild::frequenzgang, 0x2818d9c9cc48d716ULL},        // drawn anew: "0 V" left out
    {24, false, Bild::ausgang_nach_frequenzgang,
     0x1bfd2ce5bfa1f498ULL},                                      // drawn anew: "0 V" left out
    {24, true, Bild::erster_zeichenlauf, 0xaffba66d6be573f5ULL},  // drawn anew: "0 V" left out
    {24, true, Bild::ausgang, 0xffb0ddeb520156c7ULL},             // drawn anew: "0 V" left out
    {24, true, Bild::frequenzgang, 0x3e0c51c4399d75c7ULL},        // drawn anew: "0 V" left out
    {24, true, Bild::ausgang_nach_frequenzgang,
     0xaa945ccd606c3ff5ULL},                                       // drawn anew: "0 V" left out
    {25, false, Bild::erster_zeichenlauf, 0x329293936611a429ULL},  // drawn anew: "0 V" left out
    {25, false, Bild::ausgang, 0x2844085773281d54ULL},             // drawn anew: "0 V" left out
    {25, false, Bild::frequenzgang, 0x0393c3c3051b6531ULL},        // drawn anew: "0 V" left out
    {25, false, Bild::ausgang_nach_frequenzgang,
     0x8d4a4993210743d0ULL},                                      // drawn anew: "0 V" left out
    {25, true, Bild::erster_zeichenlauf, 0x0f8ef8df2d1208a1ULL},  // drawn anew: "0 V" left out
    {25, true, Bild::ausgang, 0xf5388567420832c9ULL},             // drawn anew: "0 V" left out
    {25, true, Bild::frequenzgang, 0x9f453d33ef1eaa78ULL},        // drawn anew: "0 V" left out
    {25, true, Bild::ausgang_nach_frequenzgang,
     0x6b3f03ef3454a050ULL},                                       // drawn anew: "0 V" left out
    {26, false, Bild::erster_zeichenlauf, 0x76c0c032fbf3627dULL},  // drawn anew: "0 V" left out
    {26, false, Bild::ausgang, 0x2f70030195df5380ULL},             // drawn anew: "0 V" left out
    {26, false, Bild::frequenzgang, 0xb4e073ee3b392c83ULL},        // drawn anew: "0 V" left out
    {26, false, Bild::ausgang_nach_frequenzgang,
     0x83acd543e1c57186ULL},                                      // drawn anew: "0 V" left out
    {26, true, Bild::erster_zeichenlauf, 0xb3aa99158450ebe4ULL},  // drawn anew: "0 V" left out
    {26, true, Bild::ausgang, 0xec4f0c86c7d5912dULL},             // drawn anew: "0 V" left out
    {26, true, Bild::frequenzgang, 0xf5ec532d8b8ee6aeULL},        // drawn anew: "0 V" left out
    {26, true, Bild::ausgang_nach_frequenzgang,
     0xd37b0f6321c2ba57ULL},  // drawn anew: "0 V" left out
    {27, false, Bild::erster_zeichenlauf, 0xca85ff75655bcccULL},
    {27, false, Bild::ausgang, 0x34087768558701f5ULL},
    {27, false, Bild::frequenzgang, 0x3dc790250a0f6bc9ULL},
    {27, false, Bild::ausgang_nach_frequenzgang, 0x370532d91beaa54cULL},
    {27, true, Bild::erster_zeichenlauf, 0xf307192ac8309ca0ULL},
    {27, true, Bild::ausgang, 0x1cb285ab77c7fdc0ULL},
    {27, true, Bild::frequenzgang, 0x7e4f6b8cc16fe1f4ULL},
    {27, true, Bild::ausgang_nach_frequenzgang, 0xb6a8337f95aa644ULL},
    {28, false, Bild::erster_zeichenlauf, 0x190d74e26ec7ddd0ULL},  // drawn anew: "0 V" left out
    {28, false, Bild::ausgang, 0x93d9fe8f624a28a1ULL},             // drawn anew: "0 V" left out
    {28, false, Bild::frequenzgang, 0x7b9e2234db475892ULL},        // drawn anew: "0 V" left out
    {28, false, Bild::ausgang_nach_frequenzgang,
     0x197943827833427fULL},                                      // drawn anew: "0 V" left out
    {28, true, Bild::erster_zeichenlauf, 0x0d5fbfd5a32a9695ULL},  // drawn anew: "0 V" left out
    {28, true, Bild::ausgang, 0xdfb276426a94f3d9ULL},             // drawn anew: "0 V" left out
    {28, true, Bild::frequenzgang, 0x0959367ec82340eeULL},        // drawn anew: "0 V" left out
    {28, true, Bild::ausgang_nach_frequenzgang,
     0x31b37b9a8224f1aaULL},  // drawn anew: "0 V" left out
    {29, false, Bild::erster_zeichenlauf, 0x514fc94e62e5e48cULL},
    {29, false, Bild::ausgang, 0x4197eaa3cc80f7e9ULL},
    {29, false, Bild::frequenzgang, 0x9a93b1f2ac0f3901ULL},
    {29, false, Bild::ausgang_nach_frequenzgang, 0x27f29a1b791b3908ULL},
    {29, true, Bild::erster_zeichenlauf, 0xa72cfc32b33ef424ULL},
    {29, true, Bild::ausgang, 0x41abc7b568d2e6fcULL},
    {29, true, Bild::frequenzgang, 0xd41d754b1c2618c8ULL},
    {29, true, Bild::ausgang_nach_frequenzgang, 0x48cbde12a7751af0ULL},
    {30, false, Bild::erster_zeichenlauf, 0x297242295f929710ULL},
    {30, false, Bild::ausgang, 0x6b240c2df66c63f4ULL},
    {30, false, Bild::frequenzgang, 0xdf5da0c237a92d1dULL},
    {30, false, Bild::ausgang_nach_frequenzgang, 0x502e7e9812a703f9ULL},
    {30, true, Bild::erster_zeichenlauf, 0x973d90b23909cf68ULL},
    {30, true, Bild::ausgang, 0x5741beb8ca0a7fc1ULL},
    {30, true, Bild::frequenzgang, 0xc8b001aaab290010ULL},
    {30, true, Bild::ausgang_nach_frequenzgang, 0x2aa5ae4dc7eaadf5ULL},
    {31, false, Bild::erster_zeichenlauf, 0xe3f1859c1f578713ULL},
    {31, false, Bild::ausgang, 0xeab34073bc124c0eULL},
    {31, false, Bild::frequenzgang, 0xf12d0c74cd01626bULL},
    {31, false, Bild::ausgang_nach_frequenzgang, 0x7466301a65289842ULL},
    {31, true, Bild::erster_zeichenlauf, 0xd4d1282c96b8279eULL},
    {31, true, Bild::ausgang, 0x2439d29797ff746bULL},
    {31, true, Bild::frequenzgang, 0x624ba8a9933af8faULL},
    {31, true, Bild::ausgang_nach_frequenzgang, 0xc134ee014dbde003ULL},
    {32, false, Bild::erster_zeichenlauf, 0x6eda8c38c6accbf1ULL},
    {32, false, Bild::ausgang, 0x11eff6b5aa5c64a6ULL},
    {32, false, Bild::frequenzgang, 0x2aa9a93dfd6451aULL},
    {32, false, Bild::ausgang_nach_frequenzgang, 0x5ba0f803de4729fdULL},
    {32, true, Bild::erster_zeichenlauf, 0xf7612bb57e59d305ULL},
    {32, true, Bild::ausgang, 0x7eedfbdb7926d356ULL},
    {32, true, Bild::frequenzgang, 0x93f428d7eb4d8267ULL},
    {32, true, Bild::ausgang_nach_frequenzgang, 0x9d651c2f8dfeafbcULL},
    {33, false, Bild::erster_zeichenlauf, 0x10a0aaed1b424061ULL},
    {33, false, Bild::ausgang, 0x5efc820f69254693ULL},
    {33, false, Bild::frequenzgang, 0x30aa6c42811cbfe6ULL},
    {33, false, Bild::ausgang_nach_frequenzgang, 0xfa6e26611c9cc664ULL},
    {33, true, Bild::erster_zeichenlauf, 0xe3fb44123718f1b5ULL},
    {33, true, Bild::ausgang, 0x8b84d3173001c76fULL},
    {33, true, Bild::frequenzgang, 0x6d2c006230685b36ULL},
    {33, true, Bild::ausgang_nach_frequenzgang, 0x682f9d0758e0abccULL},
    {34, false, Bild::erster_zeichenlauf, 0x632306fdab48af6dULL},
    {34, false, Bild::ausgang, 0xb56f6b9aaf844d29ULL},
    {34, false, Bild::frequenzgang, 0xcc6751dd54881d7aULL},
    {34, false, Bild::ausgang_nach_frequenzgang, 0x4901f4254bbaab0eULL},
    {34, true, Bild::erster_zeichenlauf, 0xb115e4ba5d9ad5a9ULL},
    {34, true, Bild::ausgang, 0x8aa1974c59a7f20dULL},
    {34, true, Bild::frequenzgang, 0x6a97d35f0a49ed2eULL},
    {34, true, Bild::ausgang_nach_frequenzgang, 0x99ce6559f30279a2ULL},
    {35, false, Bild::erster_zeichenlauf, 0x997c51346ba55f08ULL},
    {35, false, Bild::ausgang, 0xef3ddb2f57066553ULL},
    {35, false, Bild::frequenzgang, 0xbdec7d5fa83dfb30ULL},
    {35, false, Bild::ausgang_nach_frequenzgang, 0x4ef3977893f4ad4bULL},
    {35, true, Bild::erster_zeichenlauf, 0xfcbb003b2849b32cULL},
    {35, true, Bild::ausgang, 0xaf71bb581c7362a7ULL},
    {35, true, Bild::frequenzgang, 0x14d9013a7c132711ULL},
    {35, true, Bild::ausgang_nach_frequenzgang, 0x1cc203acaddafac2ULL},
    {36, false, Bild::erster_zeichenlauf, 0x7a4f7a27fccb9bdcULL},
    {36, false, Bild::ausgang, 0x3d512cfe726604d0ULL},
    {36, false, Bild::frequenzgang, 0x44f238d1eea5ce63ULL},
    {36, false, Bild::ausgang_nach_frequenzgang, 0xe19a9dbd1d38f4c3ULL},
    {36, true, Bild::erster_zeichenlauf, 0x2810501e9bd3d9ddULL},
    {36, true, Bild::ausgang, 0xf774499bb853ca29ULL},
    {36, true, Bild::frequenzgang, 0x6b1d91d6ffd06076ULL},
    {36, true, Bild::ausgang_nach_frequenzgang, 0xe50f0eee8c8d05caULL},
    {37, false, Bild::erster_zeichenlauf, 0x82f938877603107dULL},         // drawn anew: own sine
    {37, false, Bild::ausgang, 0xb6d20e426d4158a8ULL},                    // drawn anew: own sine
    {37, false, Bild::frequenzgang, 0xdc929612995362f6ULL},               // drawn anew: own sine
    {37, false, Bild::ausgang_nach_frequenzgang, 0x2bebc23c6ea2a7fbULL},  // drawn anew: own sine
    {37, true, Bild::erster_zeichenlauf, 0xbdc136e8223cf489ULL},          // drawn anew: own sine
    {37, true, Bild::ausgang, 0xbed438185676cd29ULL},                     // drawn anew: own sine
    {37, true, Bild::frequenzgang, 0x00fd8e241ef082abULL},                // drawn anew: own sine
    {37, true, Bild::ausgang_nach_frequenzgang, 0xcdf9887d2e54530bULL},   // drawn anew: own sine
    {38, false, Bild::erster_zeichenlauf, 0xb75e2038385efd21ULL},
    {38, false, Bild::ausgang, 0x31ad409da9c28461ULL},
    {38, false, Bild::frequenzgang, 0x51adc79fba03936bULL},
    {38, false, Bild::ausgang_nach_frequenzgang, 0xe735dc3304eecb03ULL},
    {38, true, Bild::erster_zeichenlauf, 0xe4e8791592636e91ULL},
    {38, true, Bild::ausgang, 0x30c1738f8047ae64ULL},
    {38, true, Bild::frequenzgang, 0x28f5d60e2f3104c3ULL},
    {38, true, Bild::ausgang_nach_frequenzgang, 0x33345d80d5fdf0c6ULL},
    {39, false, Bild::erster_zeichenlauf, 0xca6b044f17244f64ULL},
    {39, false, Bild::ausgang, 0xa423025f74da07ecULL},
    {39, false, Bild::frequenzgang, 0x552b98ea006f6c9fULL},
    {39, false, Bild::ausgang_nach_frequenzgang, 0xb52d2b13b4b42b6fULL},
    {39, true, Bild::erster_zeichenlauf, 0x66d6661178929a54ULL},
    {39, true, Bild::ausgang, 0xa2f00e5df2125969ULL},
    {39, true, Bild::frequenzgang, 0x2a36e5f05982bf97ULL},
    {39, true, Bild::ausgang_nach_frequenzgang, 0x5b2af3c98539522aULL},
    {40, false, Bild::erster_zeichenlauf, 0x310d61de7a1faaccULL},
    {40, false, Bild::ausgang, 0x93dd011f0c0abbd5ULL},
    {40, false, Bild::frequenzgang, 0xa3dbfb8c5eeea8d2ULL},
    {40, false, Bild::ausgang_nach_frequenzgang, 0xee195e623fc197dbULL},
    {40, true, Bild::erster_zeichenlauf, 0x51f0cd2b92799850ULL},
    {40, true, Bild::ausgang, 0xabe618e04128c340ULL},
    {40, true, Bild::frequenzgang, 0xa5798433b65023dfULL},
    {40, true, Bild::ausgang_nach_frequenzgang, 0xa58b5755e37fd2efULL},
    {41, false, Bild::erster_zeichenlauf, 0x8e05fd0cca799199ULL},  // drawn anew: "0 V" left out
    {41, false, Bild::ausgang, 0x826cedd90edf795aULL},             // drawn anew: "0 V" left out
    {41, false, Bild::frequenzgang, 0x2a6472ce89422933ULL},        // drawn anew: "0 V" left out
    {41, false, Bild::ausgang_nach_frequenzgang,
     0x8e5f63aa419185acULL},                                      // drawn anew: "0 V" left out
    {41, true, Bild::erster_zeichenlauf, 0xd01dffda6f865f41ULL},  // drawn anew: "0 V" left out
    {41, true, Bild::ausgang, 0x207cfc35689f9926ULL},             // drawn anew: "0 V" left out
    {41, true, Bild::frequenzgang, 0x5857286366e8cd0aULL},        // drawn anew: "0 V" left out
    {41, true, Bild::ausgang_nach_frequenzgang,
     0x4b923db82f503a61ULL},                                       // drawn anew: "0 V" left out
    {42, false, Bild::erster_zeichenlauf, 0x587972f5d7caad25ULL},  // drawn anew: "0 V" left out
    {42, false, Bild::ausgang, 0x03d341938138118cULL},             // drawn anew: "0 V" left out
    {42, false, Bild::frequenzgang, 0xec2330b319a52cefULL},        // drawn anew: "0 V" left out
    {42, false, Bild::ausgang_nach_frequenzgang,
     0x69df1b0b6d2bfc32ULL},                                      // drawn anew: "0 V" left out
    {42, true, Bild::erster_zeichenlauf, 0xa00472cd05c96824ULL},  // drawn anew: "0 V" left out
    {42, true, Bild::ausgang, 0x3249ae2cffe612e0ULL},             // drawn anew: "0 V" left out
    {42, true, Bild::frequenzgang, 0xc836a5bebf7ea9eeULL},        // drawn anew: "0 V" left out
    {42, true, Bild::ausgang_nach_frequenzgang,
     0x48c0c1766a6aef32ULL},  // drawn anew: "0 V" left out
    {43, false, Bild::erster_zeichenlauf, 0xd19d405999d8231dULL},
    {43, false, Bild::ausgang, 0xf3a9ba1aae10773aULL},
    {43, false, Bild::frequenzgang, 0xaa340e7d0becb1b6ULL},
    {43, false, Bild::ausgang_nach_frequenzgang, 0x223f57f9b25b3f99ULL},
    {43, true, Bild::erster_zeichenlauf, 0xb0428fe2c56f1fa8ULL},
    {43, true, Bild::ausgang, 0xd5b2fe0a1449eb8bULL},
    {43, true, Bild::frequenzgang, 0x54fbf52e22d8ca42ULL},
    {43, true, Bild::ausgang_nach_frequenzgang, 0xb9396a14b5936bf1ULL},
    {44, false, Bild::erster_zeichenlauf, 0x15fbe0035b7898bcULL},
    {44, false, Bild::ausgang, 0x20f9aaf98dcb22bbULL},
    {44, false, Bild::frequenzgang, 0xd2c00c20e88c518eULL},
    {44, false, Bild::ausgang_nach_frequenzgang, 0xf77fc4427f3826d9ULL},
    {44, true, Bild::erster_zeichenlauf, 0x1760988c9da816adULL},
    {44, true, Bild::ausgang, 0x85bcf405cba8ee66ULL},
    {44, true, Bild::frequenzgang, 0xf8e530f7193edbaULL},
    {44, true, Bild::ausgang_nach_frequenzgang, 0xea780ec1b492e4b9ULL},
    {45, false, Bild::erster_zeichenlauf, 0x986d13d634491ca8ULL},
    {45, false, Bild::ausgang, 0x65464eea8ed77ff2ULL},
    {45, false, Bild::frequenzgang, 0x68a7eceb461abc2eULL},
    {45, false, Bild::ausgang_nach_frequenzgang, 0xa5ab632a4204eb40ULL},
    {45, true, Bild::erster_zeichenlauf, 0x44892c0285b750d1ULL},
    {45, true, Bild::ausgang, 0x604942103cc6ea27ULL},
    {45, true, Bild::frequenzgang, 0xaa6aa10e09090566ULL},
    {45, true, Bild::ausgang_nach_frequenzgang, 0x25e3a42801ba1934ULL},
    {46, false, Bild::erster_zeichenlauf, 0xbef0f46f1ddda354ULL},  // drawn anew: "0 V" left out
    {46, false, Bild::ausgang, 0x237cf1521378b9b1ULL},             // drawn anew: "0 V" left out
    {46, false, Bild::frequenzgang, 0xb241063ac3370624ULL},        // drawn anew: "0 V" left out
    {46, false, Bild::ausgang_nach_frequenzgang,
     0xcfaed3bea9b0a9a9ULL},                                      // drawn anew: "0 V" left out
    {46, true, Bild::erster_zeichenlauf, 0x1e9d567b3df7689dULL},  // drawn anew: "0 V" left out
    {46, true, Bild::ausgang, 0x0f78ab847bbca645ULL},             // drawn anew: "0 V" left out
    {46, true, Bild::frequenzgang, 0xeb2fcbc45ded359cULL},        // drawn anew: "0 V" left out
    {46, true, Bild::ausgang_nach_frequenzgang,
     0x069a8a408e854ef4ULL},                                       // drawn anew: "0 V" left out
    {47, false, Bild::erster_zeichenlauf, 0x0f2177d6d655baf5ULL},  // drawn anew: "0 V" left out
    {47, false, Bild::ausgang, 0x4885e26e5fd59fd7ULL},             // drawn anew: "0 V" left out
    {47, false, Bild::frequenzgang, 0x38332c0cd546ac9fULL},        // drawn anew: "0 V" left out
    {47, false, Bild::ausgang_nach_frequenzgang,
     0xf557db93bd6535cdULL},                                      // drawn anew: "0 V" left out
    {47, true, Bild::erster_zeichenlauf, 0xb32894c01a00d43dULL},  // drawn anew: "0 V" left out
    {47, true, Bild::ausgang, 0x0167ec0d15c90f8bULL},             // drawn anew: "0 V" left out
    {47, true, Bild::frequenzgang, 0xe0a10f0e5a12ce5fULL},        // drawn anew: "0 V" left out
    {47, true, Bild::ausgang_nach_frequenzgang,
     0x91ec5cde8b812e21ULL},  // drawn anew: "0 V" left out
    {48, false, Bild::erster_zeichenlauf, 0x2a5ccc3663461795ULL},
    {48, false, Bild::ausgang, 0x212294e0e3d398b5ULL},
    {48, false, Bild::frequenzgang, 0x126f0b92140b8535ULL},
    {48, false, Bild::ausgang_nach_frequenzgang, 0xb5cc34f4da2ac4d5ULL},
    {48, true, Bild::erster_zeichenlauf, 0x6ef56b2c531a61d4ULL},
    {48, true, Bild::ausgang, 0x3581f2d43fec3f65ULL},
    {48, true, Bild::frequenzgang, 0x252c7e6fcf214369ULL},
    {48, true, Bild::ausgang_nach_frequenzgang, 0x863e3bdf742b6224ULL},
    {49, false, Bild::erster_zeichenlauf, 0xa7905d50f7fd7f79ULL},  // drawn anew: "0 V" left out
    {49, false, Bild::ausgang, 0xdae21caa9db593bcULL},             // drawn anew: "0 V" left out
    {49, false, Bild::frequenzgang, 0x8c965f86eefc90d7ULL},        // drawn anew: "0 V" left out
    {49, false, Bild::ausgang_nach_frequenzgang,
     0x10ca9187c5cbad0aULL},                                      // drawn anew: "0 V" left out
    {49, true, Bild::erster_zeichenlauf, 0x3db7dab45eabce69ULL},  // drawn anew: "0 V" left out
    {49, true, Bild::ausgang, 0x2d467e5d4e4180c1ULL},             // drawn anew: "0 V" left out
    {49, true, Bild::frequenzgang, 0x17b7b83bdc91b7c6ULL},        // drawn anew: "0 V" left out
    {49, true, Bild::ausgang_nach_frequenzgang,
     0x661b3d024a77356eULL},  // drawn anew: "0 V" left out
    {50, false, Bild::erster_zeichenlauf, 0xf80ad1f4e30cafc1ULL},
    {50, false, Bild::ausgang, 0x4efd37b5b8eb2748ULL},
    {50, false, Bild::frequenzgang, 0x3b507268d37fa5fdULL},
    {50, false, Bild::ausgang_nach_frequenzgang, 0x21ce93e1289e0790ULL},
    {50, true, Bild::erster_zeichenlauf, 0xef47bfadab2fb389ULL},
    {50, true, Bild::ausgang, 0xee3cf8480bdaf629ULL},
    {50, true, Bild::frequenzgang, 0xb7be8a81b9badcd0ULL},
    {50, true, Bild::ausgang_nach_frequenzgang, 0xbdcb7d609b98ec30ULL},
    {51, false, Bild::erster_zeichenlauf, 0xa09cb9143ca42a1dULL},
    {51, false, Bild::ausgang, 0xeb652e377a9530dULL},
    {51, false, Bild::frequenzgang, 0x922843f1e6c7c616ULL},
    {51, false, Bild::ausgang_nach_frequenzgang, 0x4b909192e09726feULL},
    {51, true, Bild::erster_zeichenlauf, 0x63a4c31cb4999391ULL},
    {51, true, Bild::ausgang, 0xca82db817f00ef6cULL},
    {51, true, Bild::frequenzgang, 0x67a6eac0d3953d77ULL},
    {51, true, Bild::ausgang_nach_frequenzgang, 0xad1181fde9df680aULL},
    {52, false, Bild::erster_zeichenlauf, 0x817faefe7af71960ULL},
    {52, false, Bild::ausgang, 0xb19bcd476c38229ULL},
    {52, false, Bild::frequenzgang, 0xe3a8ac02dacd8f2cULL},
    {52, false, Bild::ausgang_nach_frequenzgang, 0x54ea63323804f961ULL},
    {52, true, Bild::erster_zeichenlauf, 0xc9286d175bf49c18ULL},
    {52, true, Bild::ausgang, 0x1e85018fa6ea453dULL},
    {52, true, Bild::frequenzgang, 0xd100b8c44f799900ULL},
    {52, true, Bild::ausgang_nach_frequenzgang, 0x21aa4b69c640959ULL},
    {53, false, Bild::erster_zeichenlauf, 0xd6dc6bae7554a951ULL},  // drawn anew: "0 V" left out
    {53, false, Bild::ausgang, 0x338a1ae8eb1eaefdULL},             // drawn anew: "0 V" left out
    {53, false, Bild::frequenzgang, 0x4ed8885695fb9b54ULL},        // drawn anew: "0 V" left out
    {53, false, Bild::ausgang_nach_frequenzgang,
     0x2c37b5d798ae48a8ULL},                                      // drawn anew: "0 V" left out
    {53, true, Bild::erster_zeichenlauf, 0x425e98844d22ab81ULL},  // drawn anew: "0 V" left out
    {53, true, Bild::ausgang, 0x33944424aaa94580ULL},             // drawn anew: "0 V" left out
    {53, true, Bild::frequenzgang, 0xf0525fc0c089e2cdULL},        // drawn anew: "0 V" left out
    {53, true, Bild::ausgang_nach_frequenzgang,
     0xd78598b66808f560ULL},  // drawn anew: "0 V" left out
    {54, false, Bild::erster_zeichenlauf, 0xd9bcd26bfcf21998ULL},
    {54, false, Bild::ausgang, 0x8502973b7259b4feULL},
    {54, false, Bild::frequenzgang, 0x51992c2a7323e45bULL},
    {54, false, Bild::ausgang_nach_frequenzgang, 0x26e72b3d398b3539ULL},
    {54, true, Bild::erster_zeichenlauf, 0xc0840961f696952dULL},
    {54, true, Bild::ausgang, 0xb80e78d0c6f15887ULL},
    {54, true, Bild::frequenzgang, 0x6908d30a5d86c9bULL},
    {54, true, Bild::ausgang_nach_frequenzgang, 0x2d7d1a2fdd0cff0dULL},
    {55, false, Bild::erster_zeichenlauf, 0x2881652bc9e7654cULL},
    {55, false, Bild::ausgang, 0x9d1900e215e5e3aeULL},
    {55, false, Bild::frequenzgang, 0x5d07f8c0dadc7baeULL},
    {55, false, Bild::ausgang_nach_frequenzgang, 0x73113739aa686f90ULL},
    {55, true, Bild::erster_zeichenlauf, 0xee58a818cf3389c8ULL},
    {55, true, Bild::ausgang, 0x38dab88b5ee7d55eULL},
    {55, true, Bild::frequenzgang, 0x22c1fc139a10fb9bULL},
    {55, true, Bild::ausgang_nach_frequenzgang, 0x27049ff114602341ULL},
};

// The frequency-response view from extremer_frequenzgang(saat, hell).
struct Referenz_extrem {
  int saat;
  bool hell;
  std::uint64_t hash;
};

inline constexpr Referenz_extrem referenz_extrembilder[] = {
    {1, false, 0x6db1dd104d0e170dULL},  {1, true, 0xb0529494a7a1ad94ULL},
    {2, false, 0xfbaff6c169801da4ULL},  {2, true, 0x95ff3d3d9fff2af5ULL},
    {3, false, 0xe3297d3ab3dca8b1ULL},  {3, true, 0xca9d2401e5e5f175ULL},
    {4, false, 0xaa2775c5f50e8e18ULL},  {4, true, 0x7ceea35805431871ULL},
    {5, false, 0xa08c216fcefb1292ULL},  {5, true, 0xab73ef9824d7642aULL},
    {6, false, 0xa27911f4e57cac01ULL},  {6, true, 0x1884a37e92d32f7dULL},
    {7, false, 0x98237205f35c7b3cULL},  {7, true, 0xff31ac9eb5e7d304ULL},
    {8, false, 0xf179914e3a31d58aULL},  {8, true, 0x13f05c6656c046aULL},
    {9, false, 0x9dd652589355882dULL},  {9, true, 0x408ae9d9d060cf6cULL},
    {10, false, 0xde60c4b2d51e037ULL},  {10, true, 0x939397c92bbce283ULL},
    {11, false, 0x8f27b5bae26337ccULL}, {11, true, 0x1f0b165ab5d71168ULL},
    {12, false, 0x345e0d6d82aa6673ULL}, {12, true, 0x879e8984bd710423ULL},
    {13, false, 0xc575d26849a9e5a6ULL}, {13, true, 0xba6ec765a65f502bULL},
    {14, false, 0xe209baac3eef7a30ULL}, {14, true, 0xdc97395085ac0544ULL},
    {15, false, 0xb26a915681495dc0ULL}, {15, true, 0x365a329d3121df25ULL},
    {16, false, 0x570f12c18052e33aULL}, {16, true, 0x35067d457f54ce82ULL},
    {17, false, 0x7695114c24dbcb62ULL}, {17, true, 0xc80cc6af688aa586ULL},
    {18, false, 0xdfeaafc727bc5fd7ULL}, {18, true, 0x4b2cb1caf1b92603ULL},
    {19, false, 0xc5ba1dd242a22ce4ULL}, {19, true, 0x901b58f96a7952f1ULL},
    {20, false, 0x2b3e13419e6eae4fULL}, {20, true, 0x32bb01db21409417ULL},
};

// Which road the window takes to show its picture.
#include <gtest/gtest.h>

#include "runtime/host/PresentRoad.hpp"

TEST(PresentRoad, TheSettingForcesARoadAndAnythingElseLeavesTheChoiceToTheMachine) {
  using rt::PresentRoad;
  struct Case {
    const char* setting;
    std::optional<PresentRoad> road;
  };
  // Upper and lower case are treated alike, but blanks are not trimmed, so "gpu " forces nothing.
  // A null setting is allowed and counts as no choice.
  for (Case c : {Case{"surface", PresentRoad::Surface}, Case{"GPU", PresentRoad::Gpu}, Case{"gpu", PresentRoad::Gpu},
                 Case{"auto", std::nullopt}, Case{"", std::nullopt}, Case{nullptr, std::nullopt},
                 Case{"opengl", std::nullopt}, Case{"gpu ", std::nullopt}})
    EXPECT_EQ(rt::forcedPresentRoad(c.setting), c.road) << (c.setting ? c.setting : "(unset)");
}

TEST(PresentRoad, SoftwareRasterizersAreToldFromHardwareRenderers) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  // The words "LLVM" and "Mesa" occur in both software and hardware names, so neither can decide
  // alone. "swrast" comes last in its string, so looking only at the start would miss it. An empty
  // name counts as software.
  for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                 Case{"Software Rasterizer", true}, Case{"Mesa X11 swrast", true},
                 Case{"Google SwiftShader", true}, Case{"", true},
                 Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                 Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}, Case{"Apple M1", false}})
    EXPECT_EQ(rt::isSoftwareGlRenderer(c.glRenderer), c.software) << c.glRenderer;
}

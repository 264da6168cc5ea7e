// Frog levels 8 and 9, as their descriptions tell their fields.

#include "level_lists.h"

namespace level_lists {
namespace {

const bool registered = registerLevels({
    {8,
     {{1, 480, 1200},
      {12, 480, 7800},
      {29, 10680, 7800},
      {41, 10680, 600},
      {54, 2880, 600},
      {57, 2880, 2400},
      {58, 2280, 2400},
      {61, 2280, 4200},
      {62, 1680, 4200},
      {66, 1680, 6600},
      {75, 7080, 6600}},
     {38, 51, 57, 72, 88, 103, 104},
     {},
     {1, 75, 76, 77, 79, 84, 85, 89, 91, 98, 106},
     range(30, 35) + range(73, 75),
     range(41, 54) + std::vector<int>{85, 98},
     // Eleven decoys from 38, 77 alone at 51, fifteen from 57, three from 72,
     // and a pair right of the frog.
     {{38, 102, 88, 82, 93, 83, 92, 99, 80, 78, 89},
      {88, 91},
      {51, 77},
      {57, 103, 94, 95, 100, 101, 86, 84},
      {103, 104, 81, 105, 97, 96, 87, 79},
      {104, 76},
      {72, 107, 90, 106},
      {98, 85}}},
    {9,
     {{1, 1080, 600},
      {4, 2880, 600},
      {6, 2880, 1800},
      {7, 2280, 1800},
      {11, 2280, 4200},
      {12, 1680, 4200},
      {16, 1680, 6600},
      {20, 4080, 6600},
      {24, 4080, 4200},
      {25, 3480, 4200},
      {27, 3480, 3000},
      {28, 4080, 3000},
      {29, 4080, 2400},
      {38, 9480, 2400},
      {40, 9480, 3600},
      {47, 5280, 3600},
      {52, 5280, 6600},
      {55, 7080, 6600}},
     {4},
     {},
     {1, 55, 71, 91, 98},
     std::vector<int>{53, 54, 55, 71, 87, 91, 96, 97},
     range(1, 4) + std::vector<int>{72, 73, 74, 76, 77, 78, 80, 83, 89, 90, 92, 99, 107},
     // The border: 19 decoys along the top and down the right edge to row 7,
     // met by the path only at 4; 33 down the left edge, along the bottom and
     // up the right edge to row 9, touching nothing.
     {{4, 74, 73, 77, 76, 72, 107, 90, 89, 78, 80, 99, 92, 83, 93, 102, 88, 82, 79, 91},
      std::vector<int>{98, 85, 75, 106} + range(56, 70) +
          std::vector<int>{103, 84, 86, 101, 100, 95, 94, 104, 81, 105, 97, 96, 87, 71}}},
});

} // namespace
} // namespace level_lists

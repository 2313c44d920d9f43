#include "board.h"

namespace {

TEST(Aroma, Placeholder) { Board board; }

}  // namespace

#pragma once

namespace qingya::way_home {

// Shows the player's estate; from anywhere else, only after a journey that the player has agreed to.
void visit();

}  // namespace qingya::way_home

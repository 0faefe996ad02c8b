#pragma once

namespace qingya {

// Tells how 祁清澜 comes back from his grandfather's, in words that suit where the player is and where he now stays.
void tell_qinglan_back();

}  // namespace qingya

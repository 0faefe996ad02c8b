#pragma once

namespace qingya {

// Sells, loses or returns everything that the player has left with the auction house.
void settle_consignments();

}  // namespace qingya

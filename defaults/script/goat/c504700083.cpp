// While the named card is face-up on the field, you can pay 500 Life Points to Special Summon this
// card from your hand. It cannot be Special Summoned from the Graveyard, or attack in the turn it
// is Normal or Special Summoned. When it destroys a Defense Position monster by battle: your
// opponent takes half that monster's original DEF as damage.
#include "families/goat_victors.h"

namespace c504700083 {

constexpr Passcode id = 504700083;

static bool damcon(const Call& call) {
  return call.Handler().IsRelateToBattle() && goat_victors::DestroyedDefender(call);
}

static void initial_effect(Card c) {
  goat_victors::AddPaidMonsterEffects(c, id, damcon, &Card::GetBaseDefense);
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {goat_victors::kSummoningCard}};
}

}  // namespace c504700083

// NEOS + the listed LIGHT NEO-SPACIAN
// Must first be Special Summoned from the Extra Deck by shuffling the above cards you control into
// the Deck. While your Life Points are lower than your opponent's, this card gains ATK equal to the
// difference. During the End Phase: shuffle this card into the Extra Deck.
#include "families/hero.h"

namespace c11502550 {

constexpr Passcode id = 11502550;

static int atkval(Effect, Card c) {
  Player p = c.GetControler();
  int own = Duel::GetLP(p), other = Duel::GetLP(p.Opponent());
  return own >= other ? 0 : other - own;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_NEOS, 54959865});
  hero::AddNeosContactProc(c);
  aux::EnableNeosReturn(c);
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NEOS},
          .material_setcode = {SET_HERO, SET_ELEMENTAL_HERO, SET_NEOS, SET_NEO_SPACIAN}};
}

}  // namespace c11502550

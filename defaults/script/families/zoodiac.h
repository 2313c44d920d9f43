// What the Zoodiac Xyz Monsters share: the other way to summon them on top of one Zoodiac
// monster, once per turn for each player and card, and the ATK and DEF that their Zoodiac
// materials lend them.
#pragma once

#include "card_script.h"

namespace zoodiac {

inline bool Is(Card c) { return c.IsSetCard(SET_ZOODIAC); }

inline Effect AddXyzProcedure(Card c, Passcode id, int max) {
  auto alternative = [id](Card m, const AsMaterial& as) {
    return m.IsFaceup() && m.IsSetCard(SET_ZOODIAC, as) && !m.IsSummonCode(id, as);
  };
  auto once_a_turn = [id](const Call& call) {
    if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
    Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
    return true;
  };
  Effect procedure = Xyz::AddProcedure(c, {.level = 4,
                                           .count = 3,
                                           .max = max,
                                           .alternative = alternative,
                                           .description = aux::Stringid(id, 0),
                                           .cost = once_a_turn});
  c.EnableReviveLimit();
  return procedure;
}

inline void AddStatsFromMaterials(Card c) {
  auto attack = [](Effect e, Card) {
    int sum = 0;
    for (Card m : e.GetHandler().GetOverlayGroup()) {
      if (Is(m) && m.GetAttack() >= 0) sum += m.GetAttack();
    }
    return sum;
  };
  auto defense = [](Effect e, Card) {
    int sum = 0;
    for (Card m : e.GetHandler().GetOverlayGroup()) {
      if (Is(m) && m.GetDefense() >= 0) sum += m.GetDefense();
    }
    return sum;
  };
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(attack).Register();
  SingleEffect(c, EFFECT_UPDATE_DEFENSE).WhileIn(LOCATION_MZONE).SetValue(defense).Register();
}

}  // namespace zoodiac

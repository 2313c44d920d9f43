// What the GOAT variants of the monsters that absorb an opposing monster share: the absorbing, the
// statistics that it lends, and the absorbed card that is destroyed in the monster's place in
// battle.
#pragma once

#include "card_script.h"

namespace goat_absorbers {

// The monster absorbed by this card's effect, marked with the module's passcode; none if it holds
// none.
inline Card Absorbed(Card c, Passcode id) {
  for (Card equip : c.GetEquipGroup()) {
    if (equip.HasFlagEffect(id)) return equip;
  }
  return {};
}

inline bool HoldsNone(Effect e, Passcode id) { return !Absorbed(e.GetHandler(), id); }

// Equips the monster to this card; in battle it is destroyed in this card's place.
inline void Absorb(Card c, Effect e, Player tp, Card monster, Passcode id) {
  if (!c.EquipByEffectAndLimitRegister(e, tp, monster, id)) return;
  EquipEffect(c, EFFECT_DESTROY_SUBSTITUTE)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetValue([](Effect, Effect, Reason r) { return (r & REASON_BATTLE) != 0; })
      .RegisterOn(monster);
}

inline Query Takeable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToChangeControler);
}

// Once per turn, while it holds no absorbed monster: target 1 monster your opponent controls; equip
// it to this card.
inline void AddAbsorbing(Card c, Passcode id) {
  Effect absorb = Ignition(c, LOCATION_MZONE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_EQUIP)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1)
                      .SetCondition([id](const Call& call) { return HoldsNone(call.e, id); })
                      .SetTarget([](const Call& call) {
                        if (call.chkc) return Takeable(call).Matches(call.chkc);
                        if (call.IsProbe()) {
                          return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
                                 Duel::IsExistingTarget(Takeable(call));
                        }
                        Group target = step::Target(call.tp, HINTMSG_EQUIP, Takeable(call));
                        Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(target));
                        return true;
                      })
                      .SetOperation([id](const Call& call) {
                        Card tc = step::RelatedTarget(call);
                        if (!tc || !tc.IsMonster() || !tc.IsControler(call.Opponent()) ||
                            !HoldsNone(call.e, id)) {
                          return;
                        }
                        Absorb(call.Handler(), call.e, call.tp, tc, id);
                      })
                      .Register();
  aux::AddEREquipLimit(
      c, absorb,
      {.condition = [id](Effect e) { return HoldsNone(e, id); },
       .accepts = [](Card other, Card, Player tp) { return other.IsControler(tp.Opponent()); },
       .equip = [id](Card self, Effect e, Player tp,
                     Card other) { Absorb(self, e, tp, other, id); }});
}

// While it holds an absorbed monster, its ATK and DEF become that monster's printed ones: 0 for a
// face-down card or an unknown value.
inline void AddLentStatistics(Card c, Passcode id) {
  auto holds = [id](Effect e) { return !HoldsNone(e, id); };
  SingleEffect(c, EFFECT_SET_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(holds)
      .SetValue([id](Effect e) {
        Card held = Absorbed(e.GetHandler(), id);
        return held && held.IsFaceup() ? std::max(held.GetTextAttack(), 0) : 0;
      })
      .Register();
  SingleEffect(c, EFFECT_SET_DEFENSE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(holds)
      .SetValue([id](Effect e) {
        Card held = Absorbed(e.GetHandler(), id);
        return held && held.IsFaceup() ? std::max(held.GetTextDefense(), 0) : 0;
      })
      .Register();
}

}  // namespace goat_absorbers

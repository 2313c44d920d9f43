// What the Code Talker and Cynet cards share: the monsters in the hand that offer themselves as
// one more material for the Link Summon of a Code Talker.
#pragma once

#include "card_script.h"

namespace code_talker {

inline bool IsMember(Card c) { return c.IsSetCard(SET_CODE_TALKER); }

// The flags that the copies of one passcode put on themselves while they are offered.
template <Passcode code>
struct Offered {
  std::vector<std::pair<Card, Effect>> flags;
};

// The value of the hand card's EFFECT_EXTRA_MATERIAL: once per turn for its passcode, it offers
// itself for a Code Talker's Link Summon.
template <Passcode code>
Group HandMaterialValue(Effect e, const ExtraMaterial& ask) {
  Card c = e.GetHandler();
  auto& offered = Duel::State<Offered<code>>().flags;
  switch (ask.stage) {
    case ExtraMaterial::kOffer:
      if (ask.type != SUMMON_TYPE_LINK || !IsMember(ask.summoned) ||
          Duel::HasFlagEffect(ask.player, code)) {
        return Group();
      }
      offered.emplace_back(c, c.RegisterFlagEffect(code, RESET_NONE));
      return Group::FromCards({c});
    case ExtraMaterial::kUsed:
      if ((ask.type & SUMMON_TYPE_LINK) == SUMMON_TYPE_LINK && ask.used.size() > 0) {
        Duel::Hint(HINT_CARD, ask.player, code);
        Duel::RegisterFlagEffect(ask.player, code, RESET_PHASE | PHASE_END);
      }
      return Group();
    case ExtraMaterial::kDone:
      std::erase_if(offered, [c](const std::pair<Card, Effect>& entry) {
        if (entry.first != c) return false;
        entry.second.Reset();
        return true;
      });
      return Group();
  }
  return Group();
}

// Its group check, which the Link procedure asks of whole selections: a Cyberse monster of the
// player's own Monster Zone is among the other materials, and no second copy of the passcode comes
// from the hand. While such a monster may still be chosen, the hand card is offered.
template <Passcode code>
bool HandMaterialCheck(Effect e, Group materials, Group extra, Card) {
  Player player = e.GetHandlerPlayer();
  bool cyberse = materials.IsExists([player, extra](Card m) {
    return m.IsLocation(LOCATION_MZONE) && m.IsControler(player) && m.IsRace(RACE_CYBERSE) &&
           !extra.IsContains(m);
  });
  return cyberse && materials.FilterCount([](Card m) { return m.HasFlagEffect(code); }) < 2;
}

template <Passcode code>
void RegisterHandMaterial(Card c) {
  Duel::State<Offered<code>>();
  PlayerEffect(c, LOCATION_HAND, EFFECT_EXTRA_MATERIAL, Side::You)
      .SetValue(HandMaterialValue<code>)
      .SetOperation(HandMaterialCheck<code>)
      .Register();
}

// The condition of the trigger when it has become material: from the hand or field to the
// Graveyard for the Link Summon of a Code Talker. Its label says whether it was on the field, and
// is written only when it holds: a later use as material that is not such a one, from the Graveyard
// before the trigger's window, leaves it as the trigger found it.
inline bool BecameCodeTalkerMaterial(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_GRAVE) || !c.IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD) ||
      call.r != REASON_LINK || !IsMember(c.GetReasonCard())) {
    return false;
  }
  call.e.SetLabel(c.IsPreviousLocation(LOCATION_ONFIELD) ? 1 : 0);
  return true;
}

}  // namespace code_talker

// What the Shaddoll cards share: the frame of their Fusion monsters with its Graveyard recovery,
// the trigger of a monster that a card effect sends to the Graveyard, and the summon in Defense
// Position that shows a face-down monster to the opponent.
#pragma once

#include "card_script.h"

namespace shaddoll {

// The effect code of the card that lets a monster stand for any Attribute among Shaddoll Fusion
// materials.
constexpr Code kAnyAttribute = Code{4904633};

inline bool Is(Card c) { return c.IsSetCard(SET_SHADDOLL); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsSpellTrap(Card c) { return Is(c) && c.IsSpellTrap(); }

// 1 Shaddoll monster + 1 monster of that Attribute. Must first be Fusion Summoned.
inline void AddFusionFrame(Card c, Attribute attribute) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(
      c, {material::OfArchetype(SET_SHADDOLL),
          [attribute, of = material::OfAttribute(attribute)](Card m, const AsMaterial& as) {
            return of(m, as) || static_cast<bool>(m.IsHasEffect(kAnyAttribute));
          }});
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .WhileIn(LOCATION_EXTRA)
      .SetProperty(EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();
}

// If this card is sent to the Graveyard: you can target 1 Shaddoll Spell/Trap in your Graveyard;
// add it to your hand.
inline Effect AddGraveRecovery(Card c, StringId description, EffectFlag more = EFFECT_FLAG_NONE) {
  return OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(description)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | more)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                      Own(call.tp, LOCATION_GRAVE).Where([](Card t) {
                                        return IsSpellTrap(t) && t.IsAbleToHand();
                                      }));
      })
      .SetOperation([](const Call& call) {
        if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
      })
      .Register();
}

// If this card is sent to the Graveyard by a card effect: ... Shares its card's once per turn by
// name with the card's flip effect; the card sets its category, target and operation.
inline Effect SentByEffect(Card c, Passcode id) {
  return OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.Handler().IsReason(REASON_EFFECT); });
}

// Whether the monster may be Special Summoned in Defense Position by the call's effect.
inline Filter SummonableInDefense(const Call& call) {
  return [e = call.e, tp = call.tp](Card m) {
    return IsMonster(m) && m.IsCanBeSpecialSummoned(e, tp, {.position = POS_DEFENSE});
  };
}

// Special Summons it in face-up or face-down Defense Position; a face-down one is shown to the
// opponent.
inline void SummonInDefense(const Call& call, Card monster) {
  if (Duel::SpecialSummon(monster, call.tp, {.position = POS_DEFENSE}) > 0 &&
      monster.IsFacedown()) {
    Duel::ConfirmCards(call.Opponent(), monster);
  }
}

}  // namespace shaddoll

// What the Karakuri cards share: the forced attackers' rule and their answer to being chosen as an
// attack target, the test of a Karakuri monster that changed between face-up positions, and the
// Synchro monsters' procedure and the summon from the Deck that comes with their Synchro Summon.
#pragma once

#include "card_script.h"

namespace karakuri {

inline bool Is(Card c) { return c.IsSetCard(SET_KARAKURI); }

// This card must attack, if able.
inline void AddMustAttack(Card c) { SingleEffect(c, EFFECT_MUST_ATTACK).Register(); }

// When this card in Attack Position is chosen as an attack target: change it to face-up Defense
// Position.
inline Effect AddDefendWhenAttacked(Card c, Passcode id) {
  return ForcedTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetCondition([](Effect e) { return e.GetHandler().IsAttackPos(); })
      .SetOperation([](const Call& call) {
        if (Card c = step::FaceupSelf(call)) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
      })
      .Register();
}

// Among the monsters whose position changed, a Karakuri monster of the player's that went between
// face-up Attack and face-up Defense Position.
inline bool TurnedBetweenFaceupPositions(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    Position before = c.GetPreviousPosition(), now = c.GetPosition();
    return Is(c) && c.IsMonster() && c.IsControler(tp) && (before & POS_FACEUP) &&
           (now & POS_FACEUP) && before != now;
  });
}

// 1 Tuner + 1 or more non-Tuner Machine monsters.
inline void AddSynchroProcedure(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfRace(RACE_MACHINE))});
}

// When this card is Synchro Summoned: you can Special Summon 1 Karakuri monster from your Deck.
inline Effect AddSummonFromDeck(Card c, Passcode id, EffectFlag property = EFFECT_FLAG_NONE) {
  auto summoned = [](const Call& call) {
    return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card t) {
      return Is(t) && summonable(t);
    });
  };
  return OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(property)
      .SetCondition([](Effect e) { return e.GetHandler().IsSynchroSummoned(); })
      .SetTarget([summoned](const Call& call) {
        if (call.IsProbe()) {
          return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summoned(call));
        }
        return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
      })
      .SetOperation([summoned](const Call& call) {
        if (!step::HasRoom(call.tp)) return;
        Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
        if (card) Duel::SpecialSummon(card, call.tp);
      })
      .Register();
}

}  // namespace karakuri

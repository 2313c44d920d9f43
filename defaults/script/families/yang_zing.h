// What the Yang Zing cards share: the monster that brings the next one from the Deck when it is
// destroyed, the Synchro Summon made in the opponent's turn with Yang Zing monsters alone, and the
// gift to the Synchro monster they become material for.
#pragma once

#include "card_script.h"

namespace yang_zing {

inline bool Is(Card c) { return c.IsSetCard(SET_YANG_ZING); }

// "If this card on the field is destroyed by battle or card effect and sent to the Graveyard:
// you can Special Summon 1 Yang Zing monster from your Deck, except a card of this name."
inline Effect AddDeckRelay(Card c, Passcode id, Position position) {
  auto relayed = [id](const Call& call) {
    return Own(call.tp, LOCATION_DECK).Where([id](Card t) { return Is(t) && !t.IsCode(id); });
  };
  return OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(relayed, {.position = position}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) {
        Card self = call.Handler();
        return self.IsReason(REASON_DESTROY) && self.IsReason(REASON_BATTLE | REASON_EFFECT) &&
               self.IsPreviousLocation(LOCATION_ONFIELD) && self.IsPreviousControler(call.tp);
      })
      .Register();
}

// "During your opponent's Main Phase or Battle Phase: you can Synchro Summon 1 Synchro monster
// using only Yang Zing monsters you control as material."
inline Effect AddOpponentsTurnSynchro(Card c) {
  auto synchros = [](Player tp) {
    Group pool = Duel::GetMatchingGroup(
        Own(tp, LOCATION_MZONE).Where([](Card m) { return m.IsFaceup() && Is(m); }));
    return Own(tp, LOCATION_EXTRA).Where([pool](Card s) {
      return s.IsSynchroSummonable({.pool = pool});
    });
  };
  return Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_BATTLE_END)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) {
        return Duel::IsTurnPlayer(call.Opponent()) &&
               (Duel::IsMainPhase() || Duel::IsBattlePhase());
      })
      .SetTarget([synchros](const Call& call) {
        if (call.IsProbe()) return Duel::IsExistingMatchingCard(synchros(call.tp));
        Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
        return true;
      })
      .SetOperation([synchros](const Call& call) {
        Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call.tp));
        if (!synchro) return;
        Group pool = Duel::GetMatchingGroup(
            Own(call.tp, LOCATION_MZONE).Where([](Card m) { return m.IsFaceup() && Is(m); }));
        Duel::SynchroSummon(call.tp, synchro, {.pool = pool});
      })
      .Register();
}

// "If this card is used as Synchro Material, the Synchro monster gains this effect": `gift` puts
// its effects on the Synchro monster.
inline Effect AddSynchroGift(Card c, std::function<void(Card source, Card synchro)> gift) {
  return Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition([](const Call& call) { return call.r == REASON_SYNCHRO; })
      .SetOperation([gift](const Call& call) {
        Card c = call.Handler();
        gift(c, c.GetReasonCard());
      })
      .Register();
}

}  // namespace yang_zing

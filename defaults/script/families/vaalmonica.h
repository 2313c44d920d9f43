// What the Vaalmonica cards share: the pair of Pendulum monsters that gather Resonance Counters in
// the Pendulum Zones, set each other up there, and re-apply the effects of the family's Normal
// Spells and Traps from the Graveyard.
#pragma once

#include "card_script.h"

namespace vaalmonica {

inline bool Is(Card c) { return c.IsSetCard(SET_VAALMONICA); }

// The event raised each time one of the pair gets a Resonance Counter.
inline constexpr Passcode kCounterPlaced = 39210885;

inline int Counters(Player tp) { return Duel::GetCounter(tp, Side::You, COUNTER_RESONANCE); }

inline void PlaceCounter(Effect e, Card c) {
  c.AddCounter(COUNTER_RESONANCE, 1);
  Player tp = c.GetControler();
  Duel::RaiseEvent({.code = EVENT_CUSTOM + kCounterPlaced,
                    .eg = c,
                    .ep = tp,
                    .ev = 1,
                    .re = e,
                    .r = REASON_NONE,
                    .rp = tp});
}

// While this card is in the Pendulum Zone beside a card whose printed Type is `partner`: each time
// `event` passes `condition`, this card gets a Resonance Counter; during a chain, once the link
// under way has resolved.
inline Effect AddResonance(Card c, Code event, Race partner, Callback condition) {
  return Watcher(c, LOCATION_PZONE, event)
      .SetCondition([partner, condition](const Call& call) {
        Card self = call.Handler();
        return condition(call) &&
               Duel::IsExistingMatchingCard(
                   Own(call.tp, LOCATION_PZONE).Except(self).Where([partner](Card other) {
                     return other.IsOriginalRace(partner);
                   }));
      })
      .SetOperation([](const Call& call) {
        Card self = call.Handler();
        if (!Duel::IsChainSolving()) {
          PlaceCounter(call.e, self);
          return;
        }
        Effect later =
            Watcher(self, LOCATION_PZONE, EVENT_CHAIN_SOLVED)
                .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_CHAIN)
                .SetOperation([](const Call& solved) { PlaceCounter(solved.e, solved.Handler()); })
                .Register();
        DuelWatcher(self, EVENT_CHAIN_SOLVED)
            .SetReset(RESET_CHAIN)
            .SetLabelObject(later)
            .SetOperation([](const Call& solved) { solved.e.GetLabelObject<Effect>().Reset(); })
            .RegisterFor(call.tp);
      })
      .Register();
}

// Once per duel, the watchers that flag every summoned card of this passcode.
inline void FlagSummons(Card c, Passcode id) {
  aux::GlobalCheck(id, [c, id] {
    for (Code event : {EVENT_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS}) {
      DuelWatcher(c, event)
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
          .SetLabel(id)
          .SetOperation(aux::sumreg)
          .RegisterFor(PLAYER_0);
    }
  });
}

// "You can discard 1 card; place this card and 1 `partner` from your Deck in your Pendulum Zones."
inline Effect AddPairSetUp(Card c, Passcode id, int description, Passcode partner) {
  auto both_free = [](Player tp) {
    return Duel::CheckLocation(tp, LOCATION_PZONE, 0) && Duel::CheckLocation(tp, LOCATION_PZONE, 1);
  };
  auto partners = [partner](Player tp) {
    return Own(tp, LOCATION_DECK).Where([partner](Card t) {
      return t.IsCode(partner) && !t.IsForbidden();
    });
  };
  return Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, description))
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::DiscardOther())
      .SetTarget([both_free, partners](const Call& call) {
        if (call.IsProbe()) {
          return both_free(call.tp) && Duel::IsExistingMatchingCard(partners(call.tp));
        }
        return true;
      })
      .SetOperation([both_free, partners](const Call& call) {
        Card self = call.Handler();
        if (!both_free(call.tp) || !self.IsRelateToEffect(call.e)) return;
        Card other = step::SelectOne(call.tp, HINTMSG_TOFIELD, partners(call.tp));
        if (!other) return;
        const Duel::Placement scale = {.location = LOCATION_PZONE, .position = POS_FACEUP};
        Duel::MoveToField(self, call.tp, scale);
        Duel::MoveToField(other, call.tp, scale);
      })
      .Register();
}

inline bool IsNormalSpellTrap(Card c) { return Is(c) && (c.IsNormalSpell() || c.IsNormalTrap()); }

// "You can banish 1 Vaalmonica Normal Spell or Trap from your Graveyard; apply its effect that
// `applied` names": 1 for its Life Point gain, 2 for its damage.
inline Effect AddReapply(Card c, Passcode id, int description, int applied) {
  auto banished = [](Player tp) {
    return Own(tp, LOCATION_GRAVE).Where([](Card t) {
      return IsNormalSpellTrap(t) && t.IsAbleToRemoveAsCost();
    });
  };
  return Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, description))
      .SetCountLimit(1, {id, 1})
      .SetCondition([id](const Call& call) { return call.Handler().HasFlagEffect(id); })
      .SetCost([](const Call& call) {
        call.e.SetLabel(1);
        return true;
      })
      .SetTarget([banished](const Call& call) {
        if (call.IsProbe()) {
          if (call.e.GetLabel() == 0) return false;
          call.e.SetLabel(0);
          return Duel::IsExistingMatchingCard(banished(call.tp));
        }
        Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call.tp));
        Duel::Remove(card, POS_FACEUP, REASON_COST);
        call.e.SetLabelObject(card);
        return true;
      })
      .SetOperation([applied](const Call& call) {
        Card card = call.e.GetLabelObject<Card>();
        if (!card) return;
        Effect activation = card.GetActivateEffect();
        if (!activation || !activation.GetOperation()) return;
        Call apply = call;
        apply.extra = applied;
        activation.GetOperation()(apply);
      })
      .Register();
}

}  // namespace vaalmonica

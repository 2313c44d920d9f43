// What the Enneacraft cards share: the family's filter, the counter that their Pendulum monsters
// gain from every flip, and the hand effect that Sets a monster and binds its player to face-down
// summons for the turn.
#pragma once

#include "card_script.h"

namespace enneacraft {

inline constexpr Passcode kField = 17621695;

inline bool IsEnneacraft(Card c) { return c.IsSetCard(SET_ENNEACRAFT); }
inline bool IsFacedownDefense(Card c) { return c.IsPosition(POS_FACEDOWN_DEFENSE); }

// The cost of the face-down monsters' quick effects: turning themselves face-up.
inline const Callback& FlipSelf() {
  static const Callback cost = Cost::SelfChangePosition(POS_FACEUP_DEFENSE);
  return cost;
}

inline void PlaceCounter(const Call& call) { call.Handler().AddCounter(COUNTER_EC, 1); }

// One counter for each flip, however many monsters it turns face-up. A flip made while a chain link
// resolves adds its counter once that link has resolved, and only if the card still stands there.
inline void CountFlips(const Call& call) {
  Card c = call.Handler();
  if (!Duel::IsChainSolving()) {
    c.AddCounter(COUNTER_EC, 1);
    return;
  }
  Effect deferred = Watcher(c, LOCATION_PZONE, EVENT_CHAIN_SOLVED)
                        .SetOperation([](const Call& solved) {
                          PlaceCounter(solved);
                          solved.e.Reset();
                        })
                        .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_CHAIN)
                        .Register();
  DuelWatcher(c, EVENT_CHAIN_SOLVED)
      .SetLabelObject(deferred)
      .SetOperation([](const Call& solved) {
        Effect pending = solved.e.GetLabelObject<Effect>();
        if (!pending.IsDeleted()) pending.Reset();
        solved.e.Reset();
      })
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
}

inline void AddFlipCounter(Card c) {
  Watcher(c, LOCATION_PZONE, EVENT_FLIP).SetOperation(CountFlips).Register();
}

// The hand effect: reveal the card, and from then on this turn every Special Summon of its player
// is in face-down Defense Position; then Set a monster from the hand, perhaps the revealed one.
inline constexpr SummonOptions kSet = {.position = POS_FACEDOWN_DEFENSE};

inline Callback FacedownOnly(Passcode counter, StringId hint) {
  return [counter, hint](const Call& call) {
    if (call.IsProbe()) {
      return Duel::GetCustomActivityCount(counter, call.tp, ACTIVITY_SPSUMMON) == 0;
    }
    PlayerEffect(call.Handler(), EFFECT_FORCE_SPSUMMON_POSITION, Side::You)
        .SetDescription(hint)
        .AddProperty(EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
        .SetValue(POS_FACEDOWN_DEFENSE)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
    return true;
  };
}

inline Query Settable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(step::Summonable(call, kSet));
}

inline bool SetTarget(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(Settable(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

inline void SetOperation(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, Settable(call));
  if (monster) Duel::SpecialSummon(monster, call.tp, kSet);
}

inline void AddHandSet(Card c, Passcode id) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCost(Cost::AND({Cost::SelfReveal, FacedownOnly(id, aux::Stringid(id, 4))}))
      .SetTarget(SetTarget)
      .SetOperation(SetOperation)
      .Register();
}

inline void CountFacedownSummons(Passcode id) {
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, IsFacedownDefense);
}

}  // namespace enneacraft

// Sent to the Graveyard in your second Standby Phase after its activation. If you Normal or Special
// Summon an Ancient Warriors monster during your Main Phase: you can target it; add 1 Ancient
// Warriors monster of another name from your Deck to your hand. If this card is sent from the
// Spell & Trap Zone to the Graveyard: you can Special Summon 1 Ancient Warriors monster from your
// hand. Each once per turn.
#include "families/ancient_warriors.h"

namespace c11711438 {

constexpr Passcode id = 11711438;

// A Standby Phase of its controller's, other than the one it was activated in (the label).
static bool counts(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount() != call.e.GetLabel();
}

static void count_standby(const Call& call) {
  Card c = call.Handler();
  int passed = c.GetTurnCounter() + 1;
  c.SetTurnCounter(passed);
  if (passed == 2) Duel::SendtoGrave(c, REASON_RULE);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  c.SetTurnCounter(0);
  // Activated in its controller's Standby Phase, it leaves that one out: it wears the reset too.
  bool in_own_standby = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_STANDBY);
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetLabel(in_own_standby ? Duel::GetTurnCount() : 0)
      .SetCondition(counts)
      .SetOperation(count_standby)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN,
                in_own_standby ? 3 : 2)
      .Register();
  return true;
}

// The monsters that the player summoned are kept as the summon ends: one that has moved on since no
// longer tells who summoned it.
static bool thcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::IsMainPhase() &&
         step::KeepEventCards(call, [tp = call.tp](Card c) {
           return ancient_warriors::IsMember(c) && c.IsSummonPlayer(tp);
         });
}

static Query searchable(Player tp, Passcode other_than) {
  return Own(tp, LOCATION_DECK).Where([other_than](Card c) {
    return ancient_warriors::IsMonster(c) && c.IsAbleToHand() && !c.IsCode(other_than);
  });
}

static bool summoned(Card c, const Call& call) {
  return c.IsLocation(LOCATION_MZONE) && c.IsCanBeEffectTarget(call.e) &&
         Duel::IsExistingMatchingCard(searchable(call.tp, c.GetCode()));
}

static bool thtg(const Call& call) {
  Group kept = step::KeptEventCards(call, call.eg);
  auto passes = [&call](Card c) { return summoned(c, call); };
  if (call.chkc) return kept.IsContains(call.chkc) && passes(call.chkc);
  if (call.IsProbe()) return kept.IsExists(passes);
  if (call.eg.size() == 1) {
    Duel::SetTargetCard(kept.Filter(passes));
  } else {
    Duel::SetTargetCard(step::Select(call.tp, HINTMSG_FACEUP, kept.Filter(passes)));
  }
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void thop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  Passcode code = tc.GetCode();
  if (!step::RelatedSelf(call)) return;
  if (!tc.IsFaceup() || !tc.IsRelateToEffect(call.e)) return;
  step::AddToHand(call.tp, searchable(call.tp, code));
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_SZONE); }

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_HAND, ancient_warriors::IsMember), {},
                           action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ANCIENT_WARRIORS}};
}

}  // namespace c11711438

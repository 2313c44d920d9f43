// If this card, after it was flipped face-up, is sent to the Graveyard: you can have each player
// target 1 monster in their own Graveyard, except the cards sent with this one; each player Special
// Summons their target in face-up Attack or face-down Defense Position.
#include "families/goat_revivals.h"

namespace c504700095 {

constexpr Passcode id = 504700095;

static void record_flip(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_MZONE | LOCATION_GRAVE)) return;
  c.RegisterFlagEffect(
      id, RESET_EVENT | ((RESETS_STANDARD | RESET_OVERLAY) & ~(RESET_LEAVE | RESET_TOGRAVE)));
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return call.Handler().HasFlagEffect(id) && call.eg.IsContains(call.Handler());
  Group chosen;
  for (Player p : {call.tp, call.Opponent()}) {
    Query revivable = Own(p, LOCATION_GRAVE).Except(call.eg).Where([e = call.e, p](Card c) {
      return c.IsCanBeSpecialSummoned(e, p, goat_revivals::kEitherPosition);
    });
    if (!Duel::IsExistingMatchingCard(revivable)) continue;
    chosen.Merge(step::Target(p, HINTMSG_SPSUMMON, revivable));
  }
  if (chosen.size() == 2) {
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen, PLAYER_ALL));
  } else if (chosen.size() == 1) {
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen));
  }
  return true;
}

static void operation(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  for (Card tc : targets) {
    Player p = tc.GetControler();
    if (Duel::GetLocationCount(p, LOCATION_MZONE) > 0) {
      Duel::SpecialSummonStep(tc, p, goat_revivals::kEitherPosition);
    }
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_FLIP)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(record_flip)
      .Register();
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700095

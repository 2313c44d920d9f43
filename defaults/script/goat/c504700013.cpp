// When this card is Normal, Flip or Special Summoned: place 1 Spell Counter on 1 face-up card on
// the field. When this card is destroyed by battle: you can Special Summon 1 Level 2 or lower
// Spellcaster from your Deck in face-down Defense Position. If there is none, show your Deck.
#include "families/goat_deck_summons.h"

namespace c504700013 {

constexpr Passcode id = 504700013;

static bool ctfilter(Card c) { return c.IsFaceup() && c.IsCanAddCounter(COUNTER_SPELL, 1); }

// It starts even when no card can take a counter.
static bool cttg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(ctfilter);
  if (call.chkc) return call.chkc->IsOnField() && ctfilter(call.chkc);
  if (call.IsProbe()) return true;
  step::Target(call.tp, HINTMSG_FACEUP, cards);
  Duel::SetOperationInfo(CATEGORY_COUNTER, {.count = 1, .param = COUNTER_SPELL});
  return true;
}

static void ctop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) tc.AddCounter(COUNTER_SPELL, 1);
}

static bool spcon(const Call& call) { return call.Handler().IsBattleDestroyed(); }

static bool spfilter(Card c) { return c.IsLevelBelow(2) && c.IsRace(RACE_SPELLCASTER); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(goat_deck_summons::SummonTarget(true, LOCATION_DECK))
      .SetOperation(goat_deck_summons::SummonFrom(LOCATION_DECK, spfilter, POS_FACEDOWN_DEFENSE))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_SPELL}};
}

}  // namespace c504700013

// If this card is Special Summoned by the effect of a "Gladiator Beast" monster: you can target 1
// "Gladiator Beast" monster in your Graveyard; Special Summon it with its effects negated. When
// this card leaves the field, shuffle that monster into the Deck. At the end of the Battle Phase,
// if this card battled: you can shuffle it into the Deck; Special Summon 1 "Gladiator Beast"
// monster from your Deck, except one of this card's name.
#include "families/gladiator.h"

namespace c25924653 {

constexpr Passcode id = 25924653;
constexpr int kRevival = 104;

static bool spfilter(Card c, const Call& call) {
  return c.IsSetCard(SET_GLADIATOR_BEAST) &&
         c.IsCanBeSpecialSummoned(call.e, call.tp, gladiator::BeastSummonOptions(kRevival));
}

static bool sptg(const Call& call) {
  Query revivable =
      Own(call.tp, LOCATION_GRAVE).Where([call](Card c) { return spfilter(c, call); });
  if (call.chkc) return revivable.Matches(call.chkc);
  if (call.IsProbe())
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 && Duel::IsExistingTarget(revivable);
  Group g = step::Target(call.tp, HINTMSG_SPSUMMON, revivable);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, TheCards(g));
}

// Once this card has left the field: the monster it was tied to goes back to the Deck.
static void shuffle_tied(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  if (monster && monster.IsLocation(LOCATION_MZONE))
    Duel::SendtoDeck(monster, SEQ_DECKSHUFFLE, REASON_EFFECT);
  call.e.Reset();
}

static void leaving(const Call& call) {
  Card monster = call.Handler().GetFirstCardTarget();
  if (!monster || !monster.IsLocation(LOCATION_MZONE)) return;
  Watcher(call.Handler(), EVENT_LEAVE_FIELD)
      .SetLabelObject(monster)
      .SetOperation(shuffle_tied)
      .Register();
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp,
                                    {.type = gladiator::BeastSummon(kRevival), .to = call.tp})) {
    tc.NegateEffects(call.Handler());
    if (Card c = step::FaceupSelf(call)) {
      c.SetCardTarget(tc);
      Watcher(c, EVENT_LEAVE_FIELD_P)
          .SetOperation(leaving)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .Register();
    }
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::gbspcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  gladiator::AddRotation(c, id,
                         {.description = aux::Stringid(id, 1),
                          .replacement = SET_GLADIATOR_BEAST,
                          .value = 104,
                          .counts_own_zone = true,
                          .mark_reset_count = 0});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GLADIATOR_BEAST}};
}

}  // namespace c25924653

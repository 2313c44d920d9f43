// Once per turn, during your opponent's Main Phase or Battle Phase: you can immediately Tribute
// Summon or Set 1 monster (with at least 1 Tribute).
#include "card_script.h"

namespace c18235309 {

// Activating the card and using its effect are registered separately, so the effect is used from
// the Spell & Trap Zone. sumcon gates the timing, sumtg offers the effect only while the hand
// holds a candidate, and sumop picks the monster at resolution. Offer and pick share one query, so
// they apply the same test.
constexpr Passcode id = 18235309;
constexpr NormalSummonOptions kTributed = {.ignore_count = true, .min_tributes = 1};

static bool sumcon(const Call& call) {
  return !Duel::IsTurnPlayer(call.tp) && (Duel::IsMainPhase() || Duel::IsBattlePhase());
}

static bool summonable(Card c) { return c.IsSummonable(kTributed) || c.IsMSetable(kTributed); }

static Query monsters(Player tp) { return Own(tp, LOCATION_HAND).Where(summonable); }

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters(call.tp));
  // No card is named yet, because the monster is chosen only in sumop.
  Duel::SetOperationInfo(CATEGORY_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_NONE));
  return true;
}

static void sumop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SUMMON, monsters(call.tp));
  if (!monster) return;
  // The query accepts a monster that passes either test, so both are asked again. If both hold,
  // the player picks; if only the Set is possible, the position becomes face-down Defense;
  // otherwise the face-up Attack default stands.
  bool can_summon = monster.IsSummonable(kTributed);
  bool can_set = monster.IsMSetable(kTributed);
  Position position = POS_FACEUP_ATTACK;
  if (can_summon && can_set) {
    position = Duel::SelectPosition(call.tp, monster, POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE);
  } else if (!can_summon) {
    position = POS_FACEDOWN_DEFENSE;
  }
  if (position == POS_FACEUP_ATTACK) {
    Duel::Summon(call.tp, monster, kTributed);
  } else {
    Duel::MSet(call.tp, monster, kTributed);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_SUMMON).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END | TIMING_BATTLE_START |
                                      TIMING_BATTLE_END)
      .SetCondition(sumcon)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18235309

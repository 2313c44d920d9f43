// During a Main Phase, if your opponent has Normal or Special Summoned 5 or more monsters this turn
// (quick effect): you can Tribute all face-up monsters on the field, and if you do, Special Summon
// this card from your hand, then Special Summon 1 token to your opponent's field whose ATK and DEF
// are the combined original ATK and DEF of the Tributed monsters. Once per turn.
#include "card_script.h"

namespace c27204311 {

// Counts summons per player with flags and, once the opponent has five, trades the field's face-up
// monsters for this card and a token. The watchers add the flags, condition reads them, target
// tests the trade before anything moves, and activate carries it out, taking the token's stats
// from the monsters released.
constexpr Passcode id = 27204311;
constexpr Passcode kToken = id + 1;

static bool condition(const Call& call) {
  return Duel::GetFlagEffect(call.Opponent(), id) >= 5 && Duel::IsMainPhase();
}

static Group tributes() {
  return Duel::GetMatchingGroup(
      Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsReleasableByEffect(); }));
}

static MonsterData token(int attack, int defense) {
  return {.code = kToken,
          .type = TYPES_TOKEN,
          .attack = attack,
          .defense = defense,
          .level = 11,
          .race = RACE_ROCK,
          .attribute = ATTRIBUTE_LIGHT};
}

static bool can_make_token(const Call& call, int attack, int defense) {
  return Duel::IsPlayerCanSpecialSummonMonster(call.tp, token(attack, defense),
                                               {.to = call.Opponent()});
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    Group g = tributes();
    // Zones are counted as if g had already left, so a full field passes when a tribute opens a
    // place on it. Both sides need one, and the player must be allowed two summons: this card and
    // the token.
    return !g.empty() && Duel::GetMZoneCount(call.tp, g, {.user = call.tp}) > 0 &&
           Duel::GetMZoneCount(call.Opponent(), g, {.user = call.tp}) > 0 &&
           Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           can_make_token(call, g.GetSum(&Card::GetBaseAttack), g.GetSum(&Card::GetBaseDefense));
  }
  Duel::SetOperationInfo(CATEGORY_RELEASE, TheCards(tributes()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TOKEN, CardsFrom(1, PLAYER_0, LOCATION_NONE));
  return true;
}

// A negative base value adds nothing: 2000 and -2 total 2000, not 1998.
static int at_least_zero(int value) { return value < 0 ? 0 : value; }

static void activate(const Call& call) {
  if (Duel::Release(tributes(), REASON_EFFECT) == 0) return;
  Card c = step::RelatedSelf(call);
  if (!c) return;
  // Taken before SpecialSummon, which replaces the operated group; it holds the cards really
  // released.
  Group tributed = Duel::GetOperatedGroup();
  // Order matters: the summon runs inside this test, so a full opposing field ends the effect with
  // this card already summoned and no token.
  if (Duel::GetMZoneCount(call.tp) <= 0 || Duel::SpecialSummon(c, call.tp) == 0 ||
      Duel::GetMZoneCount(call.Opponent(), {}, {.user = call.tp}) <= 0) {
    return;
  }
  int attack = tributed.GetSum([](Card t) { return at_least_zero(t.GetBaseAttack()); });
  int defense = tributed.GetSum([](Card t) { return at_least_zero(t.GetBaseDefense()); });
  if (!can_make_token(call, attack, defense)) return;
  Duel::BreakEffect();
  Card made = Duel::CreateToken(call.tp, kToken);
  // The stats go on between the step and the completion, so the token arrives with them in place.
  Duel::SpecialSummonStep(made, call.tp, {.to = call.Opponent()});
  step::Give(c, made, EFFECT_SET_ATTACK, attack);
  step::Give(c, made, EFFECT_SET_DEFENSE, defense);
  Duel::SpecialSummonComplete();
}

static void count_summons(const Call& call) {
  // One flag per monster, credited to its summoner: two summoned together add 2.
  for (Card monster : call.eg) {
    Duel::RegisterFlagEffect(monster.GetSummonPlayer(), id, RESET_PHASE | PHASE_END);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_SUMMON | TIMING_SPSUMMON)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  // GlobalCheck sets the watchers up once per id; a pair for each copy of the card would count a
  // summon several times.
  aux::GlobalCheck(id, [c] {
    Effect watcher =
        DuelWatcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(count_summons).RegisterFor(PLAYER_0);
    watcher.Clone().SetCode(EVENT_SUMMON_SUCCESS).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c27204311

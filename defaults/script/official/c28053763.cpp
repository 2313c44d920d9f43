// Activate by paying 1000 Life Points. Twice per turn by name: Special Summon 1 Token (Machine,
// EARTH, Level 1, ATK 300, DEF 300) in Attack Position; you cannot Special Summon from the Extra
// Deck for the rest of this turn. In this turn's End Phase your opponent Special Summons a Token
// too.
#include "card_script.h"

namespace c28053763 {

constexpr Passcode id = 28053763;
constexpr Passcode kToken = id + 1;
constexpr Duel::MonsterData kTokenData = {.code = kToken,
                                          .type = TYPES_TOKEN,
                                          .attack = 300,
                                          .defense = 300,
                                          .level = 1,
                                          .race = RACE_MACHINE,
                                          .attribute = ATTRIBUTE_EARTH};
constexpr SummonOptions kAttack = {.position = POS_FACEUP_ATTACK};

static bool can_make(Player player) {
  return step::HasRoom(player) &&
         Duel::IsPlayerCanSpecialSummonMonster(player, kTokenData, kAttack);
}

static bool tktg(const Call& call) {
  if (call.IsProbe()) return can_make(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOKEN, CardsFrom(1, PLAYER_0, LOCATION_NONE));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_NONE));
  return true;
}

static void giftop(const Call& call) {
  Player opponent = call.Opponent();
  if (!can_make(opponent)) return;
  Duel::Hint(HINT_CARD, PLAYER_ALL, id);
  Duel::SpecialSummon(Duel::CreateToken(opponent, kToken), opponent, kAttack);
}

static void tkop(const Call& call) {
  Card c = call.Handler();
  if (!step::RelatedSelf(call)) return;
  step::LockSpecialSummons(
      call, [](Card m) { return m.IsLocation(LOCATION_EXTRA); }, aux::Stringid(id, 1));
  aux::addTempLizardCheck(c, call.tp);
  if (!can_make(call.tp)) return;
  Duel::SpecialSummon(Duel::CreateToken(call.tp, kToken), call.tp, kAttack);
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetOperation(giftop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCost(Cost::PayLP(1000)).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(2, id)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c28053763

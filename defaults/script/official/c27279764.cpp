// Cannot be Special Summoned. Can only be Normal Summoned or Set by Tributing 3 Qli monsters. If
// this card was Normal Summoned, it is unaffected by Spell and Trap effects, and by activated
// monster effects whose original Level or Rank is lower than this card's current Level. Special
// Summoned monsters lose 500 ATK and DEF. Once per turn: you can make your opponent send 1 monster
// from their hand or field to the Graveyard.
#include "families/qli.h"

namespace c27279764 {

constexpr Passcode id = 27279764;

static bool immunity(Effect e, Effect te) {
  return te.IsSpellTrapEffect() || aux::qlifilter(e, te);
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND | LOCATION_MZONE) > 0;
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, {.count = 1, .param = LOCATION_MZONE | LOCATION_HAND});
  return true;
}

static void tgop(const Call& call) {
  Player opponent = call.Opponent();
  Group monsters =
      Duel::GetMatchingGroup(Own(opponent, LOCATION_MZONE | LOCATION_HAND).Where(&Card::IsMonster));
  if (monsters.empty()) return;
  Group chosen = step::Select(opponent, HINTMSG_TOGRAVE, monsters);
  Duel::HintSelection(chosen);
  Duel::SendtoGrave(chosen, REASON_RULE, opponent);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SingleEffect(c, EFFECT_TRIBUTE_LIMIT)
      .SetValue([](Effect, Card tribute) { return !qli::Is(tribute); })
      .Register();

  TributeProcedure three = {.min = 3, .only_way = true, .description = aux::Stringid(id, 0)};
  aux::AddNormalSummonProcedure(c, three);
  aux::AddNormalSetProcedure(c, three);

  qli::AddImmunity(c, qli::WhileNormalSummoned, immunity);

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget([](Effect, Card monster) { return monster.IsSpecialSummoned(); })
      .SetValue(-500)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_QLI}}; }

}  // namespace c27279764

/*
 * Registers Normal Summon and Set procedures that take their own number and kind of Tributes. The
 * condition checks that enough Tributes exist, the target lets the player select them and stores
 * them as the effect's label object, and the operation reads them back, records them as materials
 * and releases them. TributesOf builds the request for both the check and the selection, so that
 * the two agree on the bounds and the filter.
 */
#include "normal_summon.h"

#include "makers.h"

namespace {

SummonTributes TributesOf(const TributeProcedure& procedure, Player summoner,
                          const SummonTerms& terms) {
  SummonTributes tributes{.min = procedure.min, .max = procedure.max, .terms = terms};
  if (procedure.filter) {
    // The filter refers to the procedure without copying it, so the result must not outlive the
    // procedure passed in. The callers below keep a copy in their closures and use the result at
    // once.
    tributes.filter = [&procedure, summoner](Card c) { return procedure.filter(c, summoner); };
  }
  return tributes;
}

Effect AddTributeProcedure(Card c, EffectCode code, const TributeProcedure& procedure) {
  auto condition = [procedure](Effect, Card monster, int, const SummonTerms& terms) {
    return Duel::CheckTribute(monster, TributesOf(procedure, monster.GetControler(), terms));
  };
  auto target = [procedure](const Call& call) {
    // The pointer form of any_cast gives null when the call carries no SummonTerms, where the
    // reference form would throw. Default terms then apply.
    const auto* terms = std::any_cast<SummonTerms>(&call.extra);
    SummonTributes wanted = TributesOf(procedure, call.tp, terms ? *terms : SummonTerms{});
    Group tributes = Duel::SelectTribute(call.tp, call.c, wanted);
    call.e.SetLabelObject(tributes);
    // With a minimum of 0 the summon goes on without Tributes; otherwise an empty selection calls
    // it off.
    return procedure.min == 0 || !tributes.empty();
  };
  auto operation = [then = procedure.operation](const Call& call) {
    Group tributes = call.e.GetLabelObject<Group>();
    // As with the usual Tributes, a summon that took none has no materials to check.
    if (!tributes.empty()) call.c.SetMaterial(tributes);
    // The release comes after the materials are recorded, and the procedure's own operation comes
    // last, so it finds the Tributes already released.
    Duel::Release(tributes, REASON_SUMMON | REASON_MATERIAL);
    if (then) then(tributes, call);
  };
  return SingleEffect(c, code)
      .SetDescription(procedure.description)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .SetValue(procedure.type)
      .Register();
}

}  // namespace

namespace aux {

Effect AddNormalSummonProcedure(Card c, const TributeProcedure& procedure) {
  // The code alone decides whether this replaces the usual way or stands beside it; everything
  // else about the effect is the same.
  return AddTributeProcedure(c, procedure.only_way ? EFFECT_LIMIT_SUMMON_PROC : EFFECT_SUMMON_PROC,
                             procedure);
}

Effect AddNormalSetProcedure(Card c, const TributeProcedure& procedure) {
  return AddTributeProcedure(c, procedure.only_way ? EFFECT_LIMIT_SET_PROC : EFFECT_SET_PROC,
                             procedure);
}

Callback FieldSummonProcTg(Filter filter) {
  return [filter](Effect, Card monster) { return filter(monster); };
}

void sumreg(const Call& call) {
  // The label serves twice, as the passcode to look for and as the code of the flag.
  Passcode code = call.e.GetLabel();
  // The flag is the summoned card's own: a move ends it, a return from a banishment for a while
  // included, since the card that comes back was not summoned.
  ResetFlags reset = RESETS_STANDARD_PHASE_END;
  for (Card summoned : call.eg) {
    // The original code is compared, so a monster that merely has that name for the moment is not
    // marked.
    if (summoned.IsOriginalCode(code)) summoned.RegisterFlagEffect(code, reset);
  }
}

}  // namespace aux

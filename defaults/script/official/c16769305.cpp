// FLIP: you can declare a Level from 1 to 9; this card has that Level until the end of the turn.
// After it was flipped face-up, in either Main Phase: you can target 1 other face-up monster on
// either field; Synchro Summon with it and this card. Only one of the two per turn by name.
#include "card_script.h"
#include "families/flip_cycle.h"

namespace c16769305 {

constexpr Passcode id = 16769305;

static bool lvtg(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  int level = Duel::AnnounceLevel(call.tp, 1, 9, {c.GetLevel()});
  Duel::SetTargetParam(level);
  return step::Declare(call, CATEGORY_LVCHANGE,
                       {.cards = c, .count = 1, .player = call.tp, .param = level});
}

static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  int level = Duel::GetChainInfo().target_param;
  if (!c || c.IsLevel(level)) return;
  step::Give(c, c, EFFECT_CHANGE_LEVEL, level, RESETS_STANDARD_DISABLE_PHASE_END);
}

static bool spcon(Effect e) { return Duel::IsMainPhase() && e.GetHandler().HasFlagEffect(id); }

// Lets an opponent's monster be your Synchro Material. Empty for your own, which needs no leave.
static Effect borrow(const Call& call, Card monster) {
  if (monster.IsControler(call.tp)) return {};
  Effect permission = SingleEffect(call.Handler(), EFFECT_SYNCHRO_MATERIAL);
  monster.RegisterEffect(permission, /*forced=*/true);
  return permission;
}

static MaterialOptions paired_with(const Call& call, Card monster) {
  return {.pool = Group::FromCards({call.Handler(), monster})};
}

static Query synchros(Player tp, const MaterialOptions& materials) {
  return Own(tp, LOCATION_EXTRA).Where([=](Card c) { return c.IsSynchroSummonable(materials); });
}

static bool is_partner(const Call& call, Card monster) {
  if (!monster.IsFaceup() || !monster.HasLevel() || !monster.IsCanBeSynchroMaterial()) return false;
  Effect permission = borrow(call, monster);
  bool possible = Duel::IsExistingMatchingCard(synchros(call.tp, paired_with(call, monster)));
  if (permission) permission.Reset();
  return possible;
}

static bool sptg(const Call& call) {
  Query partners = Both(LOCATION_MZONE).Except(call.Handler()).Where([&](Card c) {
    return is_partner(call, c);
  });
  if (call.IsProbe()) return step::CanTarget(call, partners);
  step::Target(call.tp, HINTMSG_FACEUP, partners);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
}

static void withdraw(const Call& call) {
  call.e.GetLabelObject<Effect>().Reset();
  call.e.Reset();
}

// The summon waits for the end of the chain, and may have become impossible by then.
static void withdraw_after_summon(const Call& call, Effect permission, Card synchro,
                                  const MaterialOptions& materials) {
  for (EventCode outcome : {EVENT_SPSUMMON_SUCCESS, EVENT_SPSUMMON_NEGATED}) {
    Effect cleanup = Watcher(call.Handler(), outcome)
                         .SetLabelObject(permission)
                         .SetOperation(withdraw)
                         .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD));
    synchro.RegisterEffect(cleanup, /*forced=*/true);
  }
  DuelWatcher(call.Handler(), EVENT_CHAIN_END)
      .SetCondition([synchro, unmoved = WhileInPlace(materials)] {
        return !synchro.IsSynchroSummonable(unmoved);
      })
      .SetLabelObject(permission)
      .SetOperation(withdraw)
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
}

static void spop(const Call& call) {
  Card partner = step::FaceupTarget(call);
  if (!partner || partner.IsImmuneToEffect(call.e) || !step::FaceupSelf(call)) return;
  Effect permission = borrow(call, partner);
  MaterialOptions materials = paired_with(call, partner);
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call.tp, materials));
  if (!synchro) {
    if (permission) permission.Reset();
    return;
  }
  if (permission) withdraw_after_summon(call, permission, synchro, materials);
  Duel::SynchroSummon(call.tp, synchro, materials);
}

static void initial_effect(Card c) {
  flip_cycle::RecordFlips(c, id, RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);

  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16769305

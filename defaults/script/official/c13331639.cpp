// 1 Dragon Fusion monster + 1 Dragon Synchro monster + 1 Dragon Xyz monster + 1 Dragon Pendulum
// monster. Must be Fusion Summoned.
// Pendulum Effect: your opponent cannot activate the effects of Fusion, Synchro and Xyz monsters on
// the field. Once per turn, if a card is added from your opponent's Deck to their hand, except in
// the Draw Phase: you can destroy it.
// Monster Effect: if this card is Special Summoned: destroy all cards your opponent controls. It
// cannot be targeted or destroyed by your opponent's card effects. If it destroys an opponent's
// monster by battle: you can Special Summon 1 Supreme King Dragon monster from your Deck or Extra
// Deck. If this card in the Monster Zone is destroyed: you can place it in your Pendulum Zone.
#include "families/supreme_king.h"

namespace c13331639 {

constexpr Passcode id = 13331639;

static Fusion::Material dragon_of(CardType type) {
  return [type](Card c, const AsMaterial& as) {
    return c.IsRace(RACE_DRAGON, as) && c.IsType(type, as);
  };
}

static bool extra_monster_effect(Effect, Effect re, Player) {
  Card rc = re.GetHandler();
  return re.IsMonsterEffect() && rc.IsLocation(LOCATION_MZONE) &&
         rc.IsType(TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ);
}

static bool searched_by_opponent(Card c, Player tp) {
  return c.IsControler(tp.Opponent()) && c.IsPreviousLocation(LOCATION_DECK);
}

// The searched cards are kept as they reach the hand: one that has moved on since is not asked
// where it came from.
static bool descon(const Call& call) {
  return Duel::GetCurrentPhase() != PHASE_DRAW &&
         step::KeepEventCards(call, [tp = call.tp](Card c) { return searched_by_opponent(c, tp); });
}

static bool destg(const Call& call) {
  Group searched = step::KeptEventCards(call, call.eg);
  if (call.IsProbe()) return !searched.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(searched));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Duel::Destroy(step::KeptEventCards(call, call.eg), REASON_EFFECT);
}

static bool wipetg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         TheCards(Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_ONFIELD)));
  return true;
}

static void wipeop(const Call& call) {
  Group field = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_ONFIELD);
  if (!field.empty()) Duel::Destroy(field, REASON_EFFECT);
}

static bool not_by_opponent(Effect e, Effect, Player rp) { return rp != e.GetHandlerPlayer(); }

static Query kings(const Call& call) {
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA)
      .Where([room, rp = call.rp, tp = call.tp, summonable = step::Summonable(call)](Card c) {
        if (!c.IsMonster() || !c.IsSetCard(SET_SUPREME_KING_DRAGON) || !summonable(c)) return false;
        if (c.IsLocation(LOCATION_DECK)) return room;
        return Duel::GetLocationCountFromEx(tp, {}, c, {.user = rp}) > 0;
      });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, kings(call));
}

static void spop(const Call& call) {
  Card king = step::SelectOne(call.tp, HINTMSG_SPSUMMON, kings(call));
  if (king) Duel::SpecialSummon(king, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {dragon_of(TYPE_FUSION), dragon_of(TYPE_SYNCHRO), dragon_of(TYPE_XYZ),
                         dragon_of(TYPE_PENDULUM)});
  Pendulum::AddProcedure(c, false);

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(extra_monster_effect)
      .Register();

  OptionalTrigger(c, LOCATION_PZONE, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(wipetg)
      .SetOperation(wipeop)
      .Register();

  Effect untargetable = SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
                            .WhileIn(LOCATION_MZONE)
                            .SetValue(aux::tgoval)
                            .Register();
  untargetable.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).SetValue(not_by_opponent).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::bdocon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  supreme_king::AddReturnToPendulumZone(c, aux::Stringid(id, 3));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_SUPREME_KING_DRAGON},
          .miracle_synchro_fusion = true};
}

}  // namespace c13331639

// The Fusion Monster of three Blue-Eyes White Dragons + 1 Chaos Ritual Monster, or
// 3 Blue-Eyes monsters + 1 Chaos Ritual Monster. Must be Fusion Summoned. When your opponent
// activates a card or effect: you can negate the activation, and if you do, destroy that card;
// you can use this effect only once per turn for each card type (Monster, Spell, Trap). If this
// face-up card you control leaves the field because of your opponent: you can Special Summon 1
// Blue-Eyes monster or Chaos Ritual Monster from your Extra Deck or Graveyard.
#include "families/blue_eyes.h"

namespace c12381100 {

constexpr Passcode id = 12381100;
constexpr Passcode kUltimate = 23995346;
constexpr CardType kKinds = TYPE_MONSTER | TYPE_SPELL | TYPE_TRAP;

// The card types whose activations each player's copies have answered this turn.
struct Answered {
  std::array<CardType, 2> kinds = {TYPE_NONE, TYPE_NONE};
};

static bool ffilter(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_CHAOS, as) && c.IsType(TYPE_RITUAL, as);
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         Duel::IsChainNegatable(call.ev) &&
         (Duel::State<Answered>().kinds[call.tp.Index()] & call.re.GetActiveType()) == TYPE_NONE;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::State<Answered>().kinds[call.tp.Index()] |= call.re.GetActiveType() & kKinds;
  return step::DeclareNegateAndDestroy(call);
}

static void negop(const Call& call) { step::NegateAndDestroy(call); }

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(call.tp) &&
         call.rp == call.Opponent();
}

static Query summonable(const Call& call) {
  bool room = Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  return Own(call.tp, LOCATION_EXTRA | LOCATION_GRAVE)
      .Where([room, tp = call.tp](Card c) {
        if (!blue_eyes::IsMember(c) && !(c.IsSetCard(SET_CHAOS) && c.IsRitualMonster())) {
          return false;
        }
        return c.IsLocation(LOCATION_GRAVE) ? room : Duel::GetLocationCountFromEx(tp, {}, c) > 0;
      })
      .Where([e = call.e, tp = call.tp](Card c) { return c.IsCanBeSpecialSummoned(e, tp); });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summonable(call), PLAYER_0);
}

static void spop(const Call& call) {
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call).Where(aux::NecroValleyFilter()));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kUltimate, ffilter}).SetDescription(aux::Stringid(id, 0));
  Fusion::AddProcMixN(c, {{material::OfArchetype(SET_BLUE_EYES), 3}, {ffilter, 1}})
      .SetDescription(aux::Stringid(id, 1));

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  aux::GlobalCheck(id, [] { aux::AddValuesReset([] { Duel::State<Answered>() = {}; }); });
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kUltimate},
          .listed_series = {SET_BLUE_EYES, SET_CHAOS}};
}

}  // namespace c12381100

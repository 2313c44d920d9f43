// Once per turn, if you Normal or Special Summon a Normal Monster: you can draw 1 card. Once per
// turn, when your Normal Monster of Level 5 or more, or your Ritual, Fusion, Synchro or Xyz Monster
// summoned with a Normal Monster as material, battles an opponent's monster: it gains ATK equal to
// that monster's.
#include "card_script.h"

namespace c21862633 {

constexpr Passcode id = 21862633;

static void valcheck(Effect, Card c) {
  if (c.GetMaterial().IsExists([](Card m) { return m.IsType(TYPE_NORMAL); })) {
    c.RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD));
  }
}

static bool drcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsType(TYPE_NORMAL) && !c.IsType(TYPE_TOKEN) && c.IsSummonPlayer(tp);
  });
}

static void drop(const Call& call) {
  if (step::RelatedSelf(call)) step::DrawTargetPlayer();
}

static bool qualifies(Card c) {
  if (c.IsType(TYPE_NORMAL) && c.IsLevelAbove(5)) return true;
  return c.HasFlagEffect(id) &&
         (c.IsSummonType(SUMMON_TYPE_RITUAL) || c.IsSummonType(SUMMON_TYPE_FUSION) ||
          c.IsSummonType(SUMMON_TYPE_SYNCHRO) || c.IsSummonType(SUMMON_TYPE_XYZ));
}

// Yours first, then the opponent's.
static std::pair<Card, Card> battle_pair(Player tp) {
  Card first = Duel::GetAttacker();
  Card second = first ? first.GetBattleTarget() : Card();
  if (first && first.IsControler(tp.Opponent())) std::swap(first, second);
  return {first, second};
}

static bool in_battle(Card c) { return c && c.IsFaceup() && c.IsRelateToBattle(); }

// Your monster is kept as the attack is declared: the battle's records tell the sides as they
// were then, which a change of control while the link waits no longer shows.
static bool atkcon(const Call& call) {
  auto [first, second] = battle_pair(call.tp);
  if (!(in_battle(first) && qualifies(first) && in_battle(second) && second.IsAttackAbove(0) &&
        first.GetControler() != second.GetControler())) {
    return false;
  }
  step::Keep(call.e, first);
  return true;
}

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card first = step::StillKept(call.e);
  Card second = first ? first.GetBattleTarget() : Card();
  if (!in_battle(first) || !in_battle(second)) return;
  step::Give(c, first, EFFECT_UPDATE_ATTACK, second.GetAttack(), RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  aux::GlobalCheck(id, [c] {
    FieldEffect(c, EFFECT_MATERIAL_CHECK)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_SET_AVAILABLE |
                     EFFECT_FLAG_IGNORE_RANGE)
        .SetValue(valcheck)
        .RegisterFor(PLAYER_0);
  });
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Draw(1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .SetOperation(drop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
  OptionalTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21862633

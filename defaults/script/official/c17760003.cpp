// The Genex Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned, it gains these
// effects by the Attributes of the non-Tuner materials; you can use only one of them per turn, by
// discarding 1 card:
// WIND: send 1 random card from your opponent's hand to the Graveyard.
// WATER: target 1 Spell or Trap on the field; destroy it.
// DARK: target 1 face-up LIGHT monster on the field; destroy it, then draw 1 card.
#include "families/genex.h"

namespace c17760003 {

constexpr Passcode id = 17760003;
constexpr Attribute kGranting = ATTRIBUTE_WIND | ATTRIBUTE_WATER | ATTRIBUTE_DARK;

static void matcheck(Effect e, Card c) {
  Attribute attributes = ATTRIBUTE_NONE;
  for (Card material : c.GetMaterial()) {
    if (material.IsCode(genex::kTuner) && material.IsType(TYPE_TUNER)) continue;
    attributes |= material.GetAttribute();
  }
  e.SetLabel(attributes & kGranting);
}

static Attribute recorded(const Call& call) {
  return call.e.GetLabelObject<Effect>().GetLabel<Attribute>();
}

// A summon without materials, one only treated as a Synchro Summon say, runs no material check
// and leaves the Attributes of an earlier life.
static bool grantcon(const Call& call) {
  Card c = call.Handler();
  return c.IsSynchroSummoned() && c.GetMaterialCount() > 0 && recorded(call) != ATTRIBUTE_NONE;
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void tgop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.tp), REASON_EFFECT);
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

static Query light_monsters() {
  return Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT);
  });
}

static bool drtg(const Call& call) {
  if (call.chkc) return light_monsters().Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) && step::CanTarget(call, light_monsters());
  }
  step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, light_monsters());
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Duel::Destroy(tc, REASON_EFFECT);
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

struct Grant {
  Attribute attribute;
  int description;
  Category category;
  EffectFlag property;
  Callback target;
  Callback operation;
};

static void grantop(const Call& call) {
  Card c = call.Handler();
  Attribute attributes = recorded(call);
  const Grant grants[] = {
      {ATTRIBUTE_WIND, 0, CATEGORY_NONE, EFFECT_FLAG_NONE, tgtg, tgop},
      {ATTRIBUTE_WATER, 1, CATEGORY_DESTROY, EFFECT_FLAG_CARD_TARGET, destg, step::DestroyTargets},
      {ATTRIBUTE_DARK, 2, CATEGORY_DESTROY | CATEGORY_DRAW, EFFECT_FLAG_CARD_TARGET, drtg, drop},
  };
  for (const Grant& grant : grants) {
    if (!(attributes & grant.attribute)) continue;
    Ignition(c, LOCATION_MZONE)
        .SetDescription(aux::Stringid(id, grant.description))
        .SetCategory(grant.category)
        .SetProperty(grant.property)
        .SetCountLimit(1, 0, EFFECT_COUNT_CODE_SINGLE)
        .SetCost(Cost::DiscardOther())
        .SetTarget(grant.target)
        .SetOperation(grant.operation)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .Register();
    c.RegisterFlagEffect(0, RESET_EVENT | RESETS_STANDARD,
                         {.property = EFFECT_FLAG_CLIENT_HINT,
                          .description = aux::Stringid(id, grant.description + 3)});
  }
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c,
                        {.tuner = material::Named(genex::kTuner), .others = Synchro::NonTuner()});
  c.EnableReviveLimit();

  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();
  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetLabelObject(check)
      .SetCondition(grantcon)
      .SetOperation(grantop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {genex::kTuner},
          .material = {genex::kTuner}};
}

}  // namespace c17760003

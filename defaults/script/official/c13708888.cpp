// NEOS, or a Fusion Monster that lists NEOS as material + 1 Effect Monster on the field
// Must be Special Summoned with the listed Fusion Spell. Cannot be destroyed by battle or card
// effects. If this card is Special Summoned, or a monster is sent to your opponent's Graveyard: you
// can target 1 face-up monster your opponent controls; gain control of it. You can use this effect
// of this card's name only once per turn.
#include "families/hero.h"

namespace c13708888 {

constexpr Passcode id = 13708888;

static bool fusion_listing_neos(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_FUSION, as) && c.ListsCode(CARD_NEOS);
}

static bool effect_monster_on_field(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_EFFECT, as) && c.IsOnField();
}

static bool ctlfilter(Card c) { return c.IsFaceup() && c.IsControlerCanBeChanged(); }

static bool ctltg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(ctlfilter);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_CONTROL, HINTMSG_CONTROL, monsters);
}

static void ctlop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::GetControl(tc, call.tp);
}

static bool gravecon(const Call& call) {
  return call.eg.IsExists([&](Card c) { return c.IsMonster() && c.IsControler(call.Opponent()); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c,
                     {Fusion::Material({CARD_NEOS}, fusion_listing_neos), effect_monster_on_field});
  c.AddMustBeSpecialSummonedByDarkFusion();

  Effect control = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_CONTROL)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                       .SetCountLimit(1, id)
                       .SetTarget(ctltg)
                       .SetOperation(ctlop)
                       .Register();
  control.Clone()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_TO_GRAVE)
      .SetRange(LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP,
                   EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCondition(gravecon)
      .Register();

  Effect battle =
      SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).WhileIn(LOCATION_MZONE).SetValue(1).Register();
  battle.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NEOS, CARD_DARK_FUSION},
          .listed_series = {SET_HERO, SET_EVIL_HERO},
          .material_setcode = {SET_ELEMENTAL_HERO, SET_HERO, SET_NEOS}};
}

}  // namespace c13708888

#include "stock_effects.h"

#include "game.h"
#include "library.h"

namespace runner {
namespace {

void AddMonsterProcedures(Card card) {
  const CardType type = card->printed.type;
  const int level = card->printed.level;
  if (type & (TYPE_EXTRA | TYPE_RITUAL)) card.EnableReviveLimit();
  if (type & TYPE_FUSION) Fusion::AddProcMixN(card, &Card::IsMonsterCard, 2);
  if (type & TYPE_SYNCHRO) Synchro::AddProcedure(card);
  if (type & TYPE_XYZ) Xyz::AddProcedure(card, {.level = level});
  if (type & TYPE_LINK) Link::AddProcedure(card, {.min = std::min(level, 2)});
  if (type & TYPE_PENDULUM) Pendulum::AddProcedure(card);
  if (type & TYPE_GEMINI) Gemini::AddProcedure(card);
  if (type & TYPE_UNION) aux::AddUnionProcedure(card, {});
  if (type & TYPE_SPIRIT) Spirit::AddProcedure(card, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
}

Effect NewMonsterEffect(Card card, const Deed& deed, Dice& dice) {
  const Location range = dice.OneOf({LOCATION_MZONE, LOCATION_MZONE, LOCATION_MZONE | LOCATION_HAND,
                                     LOCATION_MZONE | LOCATION_GRAVE});
  if (deed.answers) return Quick(card, range, deed.answers);
  if (card->printed.type & TYPE_FLIP) return FlipEffect(card);
  // Many monsters do their deed as they arrive, and some cards answer just that.
  if (dice.Percent(20)) {
    return OptionalTrigger(card, dice.OneOf({EVENT_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS}));
  }
  return dice.Percent(60) ? Ignition(card, range) : Quick(card, range);
}

// A Spell or Trap that stays on the field does its deed from there, and any other as it is
// activated. Empty when the card's type rules out the deed.
Effect NewSpellOrTrapEffect(Card card, const Deed* deed) {
  const CardType type = card->printed.type;
  const bool is_fast = type & (TYPE_TRAP | TYPE_QUICKPLAY);
  if (deed && deed->answers && !is_fast) deed = nullptr;
  const EventCode event = deed && deed->answers ? deed->answers : EVENT_FREE_CHAIN;
  if (type & TYPE_RITUAL) {
    Ritual::AddProcGreater(card);
  } else if (type & TYPE_EQUIP) {
    aux::AddEquipProcedure(card);
    // Most Equip Spells change their monster's ATK: here by an amount that the card's code gives,
    // so that the dice lay the rest of the board as they would without it.
    const int change = 100 * (1 + card->printed.code % 10);
    EquipEffect(card, EFFECT_UPDATE_ATTACK)
        .SetValue(card->printed.code % 3 ? change : -change)
        .Register();
  } else if (!deed || (type & (TYPE_CONTINUOUS | TYPE_FIELD))) {
    Activation(card).Register();
    if (deed) return is_fast ? Quick(card, LOCATION_SZONE, event) : Ignition(card, LOCATION_SZONE);
  } else {
    return Activation(card, event);
  }
  return {};
}

// Asked for one part of its effect, an activation applies that part only, and nothing when it has
// no such part: the rest of its deed may need the event, the cost or the targets that it was not
// given.
void ApplyOnlyTheNamedPart(Effect activation) {
  const Callback whole = activation.GetOperation();
  if (!whole) return;
  // Called by the card that re-applies it, the effect is that card's: the category is the deed's.
  const Category category = activation.GetCategory();
  activation.SetOperation([whole, category](const Call& call) {
    const std::optional<int> part = AppliedPart(call);
    if (part && !(category & CategoryOfPart(*part))) return;
    whole(call);
  });
}

}  // namespace

void GiveStockEffects(Card card, const Deed* deed, Dice& dice, Location near) {
  const engine::ScopedValue initialising(engine::game().initialising, {card});
  Effect effect;
  if (card->printed.type & TYPE_MONSTER) {
    AddMonsterProcedures(card);
    if (deed && (card->printed.type & TYPE_EFFECT)) effect = NewMonsterEffect(card, *deed, dice);
  } else {
    effect = NewSpellOrTrapEffect(card, deed);
  }
  if (effect) {
    deed->fit(effect, dice, near);
    // An Xyz Monster's effect usually costs it a material.
    if ((card->printed.type & TYPE_XYZ) && !effect.GetCost() && card->printed.code % 5 < 3) {
      effect.SetCost(Cost::DetachFromSelf(1));
    }
    if (effect.IsHasType(EFFECT_TYPE_ACTIVATE)) ApplyOnlyTheNamedPart(effect);
    effect.SetCountLimit(1).Register();
  }
}

}  // namespace runner

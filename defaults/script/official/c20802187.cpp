// Once per turn: you can target 1 face-up Xyz Monster you control; attach 1 face-up LIGHT Level 4
// monster you control to it as material. If this card on the field is sent to the Graveyard:
// target 2 LIGHT Level 4 Thunder monsters of the same name in your Graveyard; add them to your
// hand.
#include "card_script.h"

namespace c20802187 {

// Offers two separate effects from the Spell & Trap Zone and the Graveyard. The first targets an
// Xyz Monster and picks its material only at resolution; the second picks a same-name pair as
// targets up front and returns it to the hand.
constexpr Passcode id = 20802187;

static bool is_xyz(Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ); }

// Tokens are refused because they cannot become Xyz material.
static bool is_material(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.GetLevel() == 4 &&
         !c.IsType(TYPE_TOKEN);
}

static bool target(const Call& call) {
  Query xyz = Own(call.tp, LOCATION_MZONE).Where(is_xyz);
  // When chkc is set, the question is only whether that one card is a legal target, so nothing is
  // selected.
  if (call.chkc) return xyz.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(xyz) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_material));
  }
  step::Target(call.tp, HINTMSG_FACEUP, xyz);
  return true;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::FaceupTarget(call);
  // The Overlay call acts on the target directly, so immunity to this effect is tested beforehand.
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Group material =
      step::Select(call.tp, HINTMSG_FACEUP, Own(call.tp, LOCATION_MZONE).Where(is_material));
  if (!material.empty()) Duel::Overlay(tc, material);
}

static bool left_field(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_ONFIELD);
}

// Targetability is part of the filter, so a card that cannot be targeted is neither offered nor
// counted as another's twin.
static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([e = call.e](Card c) {
    return c.IsRace(RACE_THUNDER) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.GetLevel() == 4 &&
           c.IsCanBeEffectTarget(e);
  }));
}

static bool thtg(const Call& call) {
  Group pool = candidates(call);
  if (call.chkc) return pool.IsContains(call.chkc);
  // This trigger is mandatory, so it activates even when no pair exists; the empty case is handled
  // below.
  if (call.IsProbe()) return true;
  // Keeps cards that share a name with a different card in the pool. From A, A and B, both copies
  // of A pass and B drops out, so the first pick always leaves a second one.
  auto has_twin = [pool](Card c) {
    return pool.IsExists([c](Card other) { return other != c && other.IsCode(c.GetCode()); });
  };
  Card first = step::SelectOne(call.tp, HINTMSG_ATOHAND, pool.Filter(has_twin));
  if (!first) {
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Group()));
    return true;
  }
  Group twins = pool.Filter([first](Card c) { return c != first && c.IsCode(first.GetCode()); });
  Card second = step::SelectOne(call.tp, HINTMSG_ATOHAND, twins);
  Group pair = Group(first).AddCard(second);
  // The picks came from plain selections, so they must be recorded as the chain's targets for thop
  // to find them.
  Duel::SetTargetCard(pair);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(pair));
  return true;
}

static void thop(const Call& call) {
  // No targets were recorded if thtg found no pair, so there is nothing to add.
  if (Duel::GetChainInfo().target_cards.empty()) return;
  step::AddToHand(call.tp, Duel::GetTargetCards(call.e));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(left_field)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20802187

// What the Elementsaber cards share: a cost that may come from the Deck while a card grants it,
// and the Graveyard effect that gives the card another Attribute for the turn.
#pragma once

#include <functional>

#include "card_script.h"

namespace elementsaber {

// The player effect, and the flag on the card behind it, of a card that lets the Elementsabers'
// costs come from the Deck; also the passcode of that card.
inline constexpr Passcode kDeckGrant = 61557074;

inline bool IsMember(Card c) { return c.IsSetCard(SET_ELEMENTSABER); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }

// The cards behind every kDeckGrant effect on the player.
inline Group Granters(Player player) {
  Group cards;
  for (Effect e : Duel::GetPlayerEffect(player, kDeckGrant)) cards.AddCard(e.GetHandler());
  return cards;
}

using CostFilter = std::function<bool(const Call&, Card)>;

// Sends 1 Elementsaber monster that passes `filter` to the Graveyard: from the hand, or from the
// Deck too while a card grants it. A card taken from the Deck shows and flags its granter.
inline Callback DeckCost(CostFilter filter) {
  return [filter](const Call& call) {
    Group granters = Granters(call.tp);
    Location places = granters.empty() ? LOCATION_HAND : LOCATION_HAND | LOCATION_DECK;
    Query costs = Own(call.tp, places).Where([&call, &filter](Card c) {
      return IsMonster(c) && c.IsAbleToGraveAsCost() && filter(call, c);
    });
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(costs);
    Card cost = step::SelectOne(call.tp, HINTMSG_TOGRAVE, costs);
    if (!cost) return false;
    if (cost.IsLocation(LOCATION_DECK)) {
      Card granter = granters.size() == 1 ? granters.GetFirst()
                                          : step::SelectOne(call.tp, HINTMSG_SELECT, granters);
      Duel::Hint(HINT_CARD, PLAYER_0, granter.GetCode());
      granter.RegisterFlagEffect(kDeckGrant, RESETS_STANDARD_PHASE_END);
    }
    Duel::SendtoGrave(cost, REASON_COST);
    return true;
  };
}

namespace detail {

inline bool attrtg(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  call.e.SetLabel(c.AnnounceAnotherAttribute(call.tp));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(c));
  return true;
}

inline void attrop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_CHANGE_ATTRIBUTE, call.e.GetLabel<Attribute>(),
             RESETS_STANDARD_DISABLE_PHASE_END);
}

}  // namespace detail

// Once per turn, in the Graveyard: declare another Attribute; this card becomes it this turn.
inline void AddAttributeChange(Card c, Passcode id) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(detail::attrtg)
      .SetOperation(detail::attrop)
      .Register();
}

}  // namespace elementsaber

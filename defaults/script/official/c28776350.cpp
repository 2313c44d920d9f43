// 2+ monsters of the same race, other than Tokens. You can only Link Summon this name once per
// turn. If Link Summoned: return the monsters that it points to to the hand. Once per turn: declare
// a card name; excavate as many cards as the total Link Rating of the monsters co-linked to this
// card, add those of that name to the hand and send the rest to the Graveyard.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c28776350 {

constexpr Passcode id = 28776350;

static bool share_a_race(const Group& materials, const AsMaterial& as) {
  return materials.CheckSameProperty([&](Card c) {
    return c.GetRace({as.summoned, SUMMON_TYPE_LINK, as.player});
  });
}

static bool splimit(Effect, Card c, Player, SummonType type) {
  return c.IsCode(id) && (type & SUMMON_TYPE_LINK) == SUMMON_TYPE_LINK;
}

static void lock_this_name(const Call& call) {
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(splimit);
}

static Group returnable(Card c) { return c.GetLinkedGroup().Filter(&Card::IsAbleToHand); }

static bool thtg(const Call& call) {
  return call.IsProbe() ||
         step::Declare(call, CATEGORY_TOHAND, TheCards(returnable(call.Handler())));
}

static void thop(const Call& call) { Duel::SendtoHand(returnable(call.Handler()), REASON_EFFECT); }

// Empty when nothing is co-linked, or that many cards cannot be sent from the Deck.
static Group cards_to_excavate(const Call& call) {
  int count = call.Handler().GetMutualLinkedGroup().GetSum(&Card::GetLink);
  if (count == 0 || !Duel::IsPlayerCanDiscardDeck(call.tp, count)) return {};
  return Duel::GetDecktopGroup(call.tp, count);
}

static bool exctg(const Call& call) {
  if (call.IsProbe() && !cards_to_excavate(call).IsExists(&Card::IsAbleToHand)) return false;
  return step::DeclareCardName(call, id, {TYPE_EXTRA, OPCODE_ISTYPE, OPCODE_NOT});
}

static void excop(const Call& call) {
  Group excavated = cards_to_excavate(call);
  if (excavated.empty()) return;
  Duel::ConfirmDecktop(call.tp, excavated.size());
  Passcode declared = Duel::GetChainInfo().target_param;
  auto [named, rest] =
      excavated.Split([declared](Card c) { return c.IsCode(declared) && c.IsAbleToHand(); });
  Duel::DisableShuffleCheck();
  if (!named.empty()) {
    step::AddToHand(call.tp, named);
    Duel::ShuffleHand(call.tp);
  }
  Duel::SendtoGrave(rest, REASON_EFFECT | REASON_EXCAVATE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c,
                     {.filter = material::NotOfType(TYPE_TOKEN), .min = 2, .check = share_a_race});

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(link_monsters::WasLinkSummoned)
      .SetOperation(lock_this_name)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCondition(link_monsters::WasLinkSummoned)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetTarget(exctg)
      .SetOperation(excop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c28776350

/*
 * Builds the list of generic effects that a made-up card can be given. The `fit` of a deed writes
 * callbacks onto an effect: a cost alone, or a target and an operation. OnCards and OnPlayer roll
 * their dice while fitting, so one deed yields many different effects, and the callbacks keep
 * copies of what was rolled. In a duel a cost or target callback may first be called as a probe,
 * which must answer without changing anything. Operations run later, at resolution, so those that
 * pick cards test them against the board as it is then.
 */
#include "deeds.h"

#include "library.h"

namespace runner {
namespace {

constexpr Location kCardPlaces = LOCATION_PUBLIC | LOCATION_HAND | LOCATION_DECK;

// Something done to chosen cards.
struct Handling {
  Category category;
  // OnCards settles on a single one of these places for each effect that it fits.
  Location places;
  // Tested when candidates are gathered, and once more on targets when the effect resolves.
  std::function<bool(Card, const Call&)> suits;
  // The reason is REASON_COST or REASON_EFFECT, depending on how the deed was fitted. Actions that
  // move cards pass it on, so that the engine can tell a payment from an effect.
  std::function<void(const Group&, const Call&, Reason)> act;
  // Lets OnCards turn the handling into the price of an effect, in about a fifth of the rolls.
  bool serves_as_cost = false;
  // Keeps the opponent's side out of reach. It suits handlings such as summons, which work on the
  // player's own cards.
  bool own_cards_only = false;
};

// Which cards one effect chooses from, and how many.
struct Reach {
  // Seen from the player of the effect. LOCATION_NONE leaves that side out.
  Location own, opposing;
  int most;
};

// The query refers to `handling` and `call` without copying them, so it must be used up within the
// callback that asked for it. The card whose effect this is never counts as a candidate.
Query Candidates(const Handling& handling, Reach reach, const Call& call) {
  return Places(call.tp, reach.own, reach.opposing)
      .Except(call.Handler())
      .Where([&handling, &call](Card card) { return handling.suits(card, call); });
}

// Fits nothing but a cost: the effect gets no category, target or operation here. The lambda
// copies `handling` and `reach`, as it outlives this call.
void FitAsCost(Effect effect, const Handling& handling, Reach reach) {
  effect.SetCost([=](const Call& call) {
    const Query cards = Candidates(handling, reach, call);
    // A probe only asks whether the cost could be paid, so it has to return before any card is
    // selected or moved.
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
    handling.act(Duel::SelectMatchingCard(call.tp, cards), call, REASON_COST);
    return true;
  });
}

// The cards are picked at activation, which gives the opponent a chance to respond to the choice.
void FitOnTargets(Effect effect, const Handling& handling, Reach reach) {
  effect.AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([=](const Call& call) {
        return step::TargetAndDeclare(call, handling.category, HINTMSG_TARGET,
                                      Candidates(handling, reach, call), 1, reach.most);
      })
      .SetOperation([=](const Call& call) {
        // Responses may have changed a target since it was chosen, for instance by turning it
        // face-down. Those that no longer suit are dropped, and the rest are still handled.
        const Group targets = Duel::GetTargetCards(call.e).Filter(
            [&](Card card) { return handling.suits(card, call); });
        if (!targets.empty()) handling.act(targets, call, REASON_EFFECT);
      });
}

// Nothing is targeted: activation only needs one candidate to exist, and the choice waits until
// resolution.
void FitOnChosenCards(Effect effect, const Handling& handling, Reach reach) {
  effect
      .SetTarget([=](const Call& call) {
        const Query cards = Candidates(handling, reach, call);
        if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
        const Location place = reach.own | reach.opposing;
        // One player has to be named even when both sides are in reach. With the hand as the place
        // and `own` cleared, that is the opponent; with both sides set, it is the player of the
        // effect.
        OperationInfo info = CardsFrom(1, reach.own ? call.tp : call.Opponent(), place);
        // Cards on the field can be named beforehand as possible choices. For other places only
        // the player and the place are declared.
        if (place & LOCATION_ONFIELD) info.cards = Duel::GetMatchingGroup(cards);
        Duel::SetOperationInfo(handling.category, info);
        return true;
      })
      .SetOperation([=](const Call& call) {
        // The candidates are gathered anew, since the board may differ from the one at activation.
        // If none is left, the group is empty and nothing happens.
        const Group cards =
            Duel::SelectMatchingCard(call.tp, Candidates(handling, reach, call), 1, reach.most);
        if (!cards.empty()) handling.act(cards, call, REASON_EFFECT);
      });
}

// The dice are rolled inside the lambda, at each fitting and not when the list of deeds is built.
Deed OnCards(std::vector<EventCode> causes, Handling handling) {
  return {causes, [handling](Effect effect, Dice& dice, Location near) {
            // Without a shared place the test stops before the dice, so no roll is used up.
            // Changing that would shift all later rolls of the same dice.
            const bool comes_near = (near & handling.places) && dice.Percent(60);
            // With places MZONE and HAND and `near` HAND, 60 percent of the rolls take the hand at
            // once. The others draw from both places, so the hand can still come out.
            const Location place =
                dice.BitOf(comes_near ? near & handling.places : handling.places);
            // The repeated 1 makes single cards the usual case, and a reach of up to three the
            // exception.
            Reach reach = {place, LOCATION_NONE, dice.OneOf({1, 1, 1, 3})};
            // This comes before the opponent's side is added, so a cost is paid with the player's
            // own cards only.
            if (handling.serves_as_cost && dice.Percent(20))
              return FitAsCost(effect, handling, reach);
            if (!handling.own_cards_only && dice.Percent(60)) {
              reach.opposing = place;
              // In a hidden place the effect looks at one side only. For the hand, `own` becomes
              // LOCATION_NONE and `opposing` stays LOCATION_HAND, whereas for the monster zones
              // both sides remain.
              if (!(place & LOCATION_PUBLIC)) reach.own = LOCATION_NONE;
            }
            // Only adding from the Deck is a search, which other cards can react to or forbid.
            // Returning a card from the field to the hand keeps the plain category.
            const bool searches = handling.category == CATEGORY_TOHAND && place == LOCATION_DECK;
            effect.SetCategory(searches ? CATEGORY_TOHAND | CATEGORY_SEARCH : handling.category);
            // Hidden cards cannot be targeted, so for the hand or the Deck the choice always waits
            // until resolution.
            const bool targets = (place & LOCATION_PUBLIC) && dice.Percent(65);
            (targets ? FitOnTargets : FitOnChosenCards)(effect, handling, reach);
          }};
}

// Something done to a player, by an amount of up to `most` units.
Deed OnPlayer(std::vector<EventCode> causes, Category category, int unit, int most,
              void (*act)(Player, int amount)) {
  // With unit 500 and most 5 the amount is between 500 and 2500. It is rolled once and then
  // belongs to the effect for good, as does the player that it aims at.
  return {causes, [=](Effect effect, Dice& dice, Location) {
            const int amount = unit * dice.Between(1, most);
            const bool on_self = dice.Percent(50);
            effect.SetCategory(category)
                .AddProperty(EFFECT_FLAG_PLAYER_TARGET)
                .SetTarget([=](const Call& call) {
                  // A probe passes at once, and the short circuit keeps it from setting the target
                  // player.
                  return call.IsProbe() ||
                         step::AimAtPlayer(category, on_self ? call.tp : call.Opponent(), amount);
                })
                .SetOperation([=](const Call& call) {
                  // A re-applied effect has had no target step, so the chain holds no player or
                  // amount for it. The values rolled at fitting are used instead.
                  if (const std::optional<int> part = AppliedPart(call)) {
                    // A part of another category does nothing: part 1 is a gain, so a damage deed
                    // stays idle.
                    if (CategoryOfPart(*part) == category) {
                      act(on_self ? call.tp : call.Opponent(), amount);
                    }
                    return;
                  }
                  // In an ordinary resolution the chain is read back in place of the rolled
                  // values, so that a card which changed the player or the amount in between has
                  // its way.
                  const LinkInfo link = Duel::GetChainInfo();
                  if (link.target_player.IsReal()) act(link.target_player, link.target_param);
                });
          }};
}

// For actions that are complete as they stand: neither the dice nor the nearby place has a say in
// them.
Deed Doing(std::vector<EventCode> causes, Action action, EventCode answers = EVENT_NONE) {
  return {causes, [action](Effect effect, Dice&, Location) { effect.Does(action); }, answers};
}

bool IsAnyCard(Card, const Call&) { return true; }

bool IsFaceupMonster(Card card, const Call&) { return card.IsFaceup() && card.IsMonster(); }

std::function<bool(Card, const Call&)> Passing(Filter filter) {
  // Fits a test of the card alone, such as `&Card::IsAbleToHand`, to the two arguments that a
  // handling passes.
  return [filter](Card card, const Call&) { return filter(card); };
}

// ---- Summons

struct ProperSummon {
  CardType kind;
  SummonType type;
  Reason reason;
};

// The original type decides, so an effect that changes the monster's type for a while does not
// change how it is summoned. Any other card gets an empty result, whose zero `type` makes
// CanSummonFromAnything refuse it.
ProperSummon ProperSummonFor(Card monster) {
  constexpr ProperSummon kSummons[] = {{TYPE_FUSION, SUMMON_TYPE_FUSION, REASON_FUSION},
                                       {TYPE_RITUAL, SUMMON_TYPE_RITUAL, REASON_RITUAL},
                                       {TYPE_SYNCHRO, SUMMON_TYPE_SYNCHRO, REASON_SYNCHRO},
                                       {TYPE_XYZ, SUMMON_TYPE_XYZ, REASON_XYZ},
                                       {TYPE_LINK, SUMMON_TYPE_LINK, REASON_LINK}};
  for (const ProperSummon& summon : kSummons) {
    if (monster.IsMonster() && monster.IsOriginalType(summon.kind)) return summon;
  }
  return {};
}

bool CanSummonFromAnything(Card monster, const Call& call) {
  const SummonType type = ProperSummonFor(monster).type;
  return type && monster.IsCanBeSpecialSummoned(call.e, call.tp, {.type = type});
}

// The monster's own kind of summon, with whatever monsters the player likes as its materials.
void SummonFromAnything(const Group& monsters, const Call& call, Reason) {
  // One monster is summoned at a time, so only the first of the group counts.
  const Card monster = monsters.GetFirst();
  const ProperSummon summon = ProperSummonFor(monster);
  // A Ritual Monster waits in the hand, which is also searched for materials, so it has to be kept
  // from becoming its own material.
  const Query usable =
      Own(call.tp, LOCATION_MZONE | LOCATION_HAND).Except(monster).Where([](Card card) {
        return card.IsMonster() && !card.IsType(TYPE_TOKEN);
      });
  const Group materials = Duel::SelectMatchingCard(call.tp, usable, 1, 3);
  if (materials.empty()) return;
  // Recorded before the cards move, so that effects which ask what the monster was made with find
  // the answer once it is summoned.
  monster.SetMaterial(materials);
  // Xyz materials do not go to the Graveyard. They are attached further down, once the monster is
  // on the field to hold them.
  if (summon.kind != TYPE_XYZ) {
    // Ritual materials are Tributed, so their move must also count as a release.
    const Reason release = summon.kind == TYPE_RITUAL ? REASON_RELEASE : REASON_NONE;
    Duel::SendtoGrave(materials, REASON_EFFECT | REASON_MATERIAL | summon.reason | release);
  }
  if (!Duel::SpecialSummonStep(monster, call.tp, {.type = summon.type})) return;
  if (summon.kind == TYPE_XYZ) Duel::Overlay(monster, materials, true);
  // Marks the monster as properly summoned, without which the Graveyard could not give it back
  // later by a Special Summon.
  monster.CompleteProcedure();
  // The step above only places the monster. This ends the summon and lets cards respond to its
  // success.
  Duel::SpecialSummonComplete();
}

// The same options serve the test and the summon, so a card is offered only if it can be summoned
// on exactly these terms.
Handling Summoning(SummonOptions options) {
  return {CATEGORY_SPECIAL_SUMMON,
          LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED,
          [=](Card card, const Call& call) {
            return card.IsMonster() && card.IsCanBeSpecialSummoned(call.e, call.tp, options);
          },
          [=](const Group& cards, const Call& call, Reason) {
            Duel::SpecialSummon(cards, call.tp, options);
          },
          false,
          true};
}

void AddSummons(std::vector<Deed>& deeds) {
  const std::vector special = {EVENT_SPSUMMON_SUCCESS, EVENT_LEAVE_GRAVE, EVENT_MOVE};
  const std::vector proper = {EVENT_SPSUMMON_SUCCESS, EVENT_BE_MATERIAL, EVENT_TO_GRAVE};
  // Some cards answer a monster Special Summoned face-down.
  deeds.push_back(OnCards(special, Summoning({.position = POS_FACEUP | POS_FACEDOWN_DEFENSE})));
  deeds.push_back(OnCards(special, Summoning({.ignore_conditions = true})));
  // Allows the hand as well as the Extra Deck, because Ritual Monsters are summoned from there.
  deeds.push_back(OnCards(proper, {CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_EXTRA,
                                   CanSummonFromAnything, SummonFromAnything, false, true}));
  deeds.push_back(Doing(proper, Fusion::Summon()));
  deeds.push_back(Doing({EVENT_BE_MATERIAL, EVENT_RELEASE}, Ritual::Summon()));
}

// ---- Moves

void AddMoves(std::vector<Deed>& deeds) {
  using Cards = const Group&;
  deeds.push_back(
      OnCards({EVENT_DESTROYED, EVENT_DESTROY, EVENT_TO_GRAVE, EVENT_LEAVE_FIELD,
               EVENT_BECOME_TARGET, EVENT_CHAINING},
              {CATEGORY_DESTROY, LOCATION_ONFIELD | LOCATION_HAND, IsAnyCard,
               [](Cards cards, const Call&, Reason why) { Duel::Destroy(cards, why); }}));
  // The mask takes out the destination, as a banished card cannot be banished again. The other
  // moves built on kCardPlaces do likewise.
  deeds.push_back(OnCards(
      {EVENT_REMOVE, EVENT_LEAVE_FIELD, EVENT_LEAVE_GRAVE},
      {CATEGORY_REMOVE, kCardPlaces & ~LOCATION_REMOVED, Passing(&Card::IsAbleToRemove),
       [](Cards cards, const Call&, Reason why) { Duel::Remove(cards, POS_FACEUP, why); }, true}));
  deeds.push_back(
      OnCards({EVENT_TO_HAND, EVENT_TOHAND_CONFIRM, EVENT_LEAVE_FIELD},
              {CATEGORY_TOHAND, kCardPlaces & ~LOCATION_HAND, Passing(&Card::IsAbleToHand),
               [](Cards cards, const Call& call, Reason) { step::AddToHand(call.tp, cards); }}));
  deeds.push_back(OnCards(
      {EVENT_TO_DECK}, {CATEGORY_TODECK, kCardPlaces & ~LOCATION_DECK, Passing(&Card::IsAbleToDeck),
                        [](Cards cards, const Call&, Reason why) {
                          Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, why);
                        }}));
  deeds.push_back(
      OnCards({EVENT_TO_GRAVE},
              {CATEGORY_TOGRAVE, (kCardPlaces | LOCATION_EXTRA) & ~LOCATION_GRAVE,
               Passing(&Card::IsAbleToGrave),
               [](Cards cards, const Call&, Reason why) { Duel::SendtoGrave(cards, why); }, true}));
  // REASON_DISCARD is what tells a discard from any other way from the hand to the Graveyard, and
  // cards that answer discards look for it.
  deeds.push_back(OnCards(
      {EVENT_DISCARD, EVENT_TO_GRAVE},
      {CATEGORY_HANDES, LOCATION_HAND, IsAnyCard,
       [](Cards cards, const Call&, Reason why) { Duel::SendtoGrave(cards, why | REASON_DISCARD); },
       true}));
  // Keeps to the player's own Deck and marks the cards as excavated, which some cards require
  // before they react.
  deeds.push_back(OnCards({EVENT_TO_GRAVE}, {CATEGORY_DECKDES, LOCATION_DECK, IsAnyCard,
                                             [](Cards cards, const Call&, Reason why) {
                                               Duel::SendtoGrave(cards, why | REASON_EXCAVATE);
                                             },
                                             false, true}));
  deeds.push_back(OnCards(
      {EVENT_RELEASE},
      {CATEGORY_RELEASE, LOCATION_MZONE | LOCATION_HAND, Passing(&Card::IsReleasableByEffect),
       [](Cards cards, const Call&, Reason why) { Duel::Release(cards, why); }, true, true}));
}

// ---- Changes on the field

void EquipToAMonster(const Group& cards, const Call& call, Reason) {
  const Card equip = cards.GetFirst();
  const Query hosts = Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup).Except(equip);
  const Card host = step::SelectOne(call.tp, HINTMSG_EQUIP, hosts);
  // Ends quietly when there is no face-up monster to carry the card, or when the engine refuses
  // the equip.
  if (!host || !Duel::Equip(call.tp, equip, host)) return;
  // A monster has no equip rule of its own, and the engine would remove an equip that lacks one.
  // This effect accepts whatever it is attached to.
  step::Give(call.Handler(), equip, EFFECT_EQUIP_LIMIT, true);
}

void AddFieldChanges(std::vector<Deed>& deeds) {
  using Cards = const Group&;
  deeds.push_back(OnCards({EVENT_CHANGE_POS, EVENT_FLIP},
                          {CATEGORY_POSITION, LOCATION_MZONE, Passing(&Card::IsCanChangePosition),
                           [](Cards cards, const Call&, Reason) {
                             // The four positions answer to the current one: face-up attack,
                             // face-down attack, face-up defense, face-down defense. So attackers
                             // turn to defense and defenders to attack, and a face-down defender
                             // is flipped.
                             Duel::ChangePosition(cards, {POS_FACEUP_DEFENSE, POS_FACEUP_DEFENSE,
                                                          POS_FACEUP_ATTACK, POS_FACEUP_ATTACK});
                           }}));
  deeds.push_back(
      OnCards({EVENT_CHANGE_POS}, {CATEGORY_POSITION, LOCATION_MZONE, Passing(&Card::IsCanTurnSet),
                                   [](Cards cards, const Call&, Reason) {
                                     Duel::ChangePosition(cards, POS_FACEDOWN_DEFENSE);
                                   }}));
  deeds.push_back(
      OnCards({EVENT_CONTROL_CHANGED},
              {CATEGORY_CONTROL, LOCATION_MZONE,
               [](Card card, const Call& call) {
                 // Only monsters that the other player controls can be taken, so the player's own
                 // never become candidates.
                 return !card.IsControler(call.tp) && card.IsControlerCanBeChanged();
               },
               [](Cards cards, const Call& call, Reason) { Duel::GetControl(cards, call.tp); }}));
  deeds.push_back(
      OnCards({EVENT_EQUIP}, {CATEGORY_EQUIP, LOCATION_HAND | LOCATION_GRAVE,
                              Passing(&Card::IsMonster), EquipToAMonster, false, true}));
  // The cards picked are the Xyz Monsters, not their materials, so the test asks for at least one
  // material. Each one picked then loses exactly one.
  deeds.push_back(OnCards({EVENT_DETACH_MATERIAL, EVENT_TO_GRAVE},
                          {CATEGORY_TOGRAVE, LOCATION_MZONE,
                           [](Card card, const Call&) { return card.GetOverlayCount() > 0; },
                           [](Cards cards, const Call& call, Reason why) {
                             for (Card xyz : cards) xyz.RemoveOverlayCard(call.tp, 1, 1, why);
                           },
                           true, true}));
  deeds.push_back(OnCards({EVENT_BECOME_TARGET},
                          {CATEGORY_ATKCHANGE, LOCATION_MZONE, IsFaceupMonster,
                           [](Cards cards, const Call& call, Reason) {
                             for (Card card : cards) {
                               // Friend or foe is settled at resolution: a monster under the
                               // player's control gains 1000, and one under the opponent's loses
                               // 1000.
                               const int change = card.IsControler(call.tp) ? 1000 : -1000;
                               step::Give(call.Handler(), card, EFFECT_UPDATE_ATTACK, change);
                             }
                           }}));
  deeds.push_back(OnCards({}, {CATEGORY_DISABLE, LOCATION_MZONE, Passing(&Card::IsNegatableMonster),
                               [](Cards cards, const Call& call, Reason) {
                                 for (Card card : cards) step::NegateMonster(call.Handler(), card);
                               }}));
}

// ---- Players and chance

void AddPlayerDeeds(std::vector<Deed>& deeds) {
  deeds.push_back(OnPlayer({EVENT_DAMAGE, EVENT_CHAINING}, CATEGORY_DAMAGE, 500, 5,
                           [](Player p, int n) { Duel::Damage(p, n, REASON_EFFECT); }));
  deeds.push_back(OnPlayer({EVENT_RECOVER}, CATEGORY_RECOVER, 500, 4,
                           [](Player p, int n) { Duel::Recover(p, n, REASON_EFFECT); }));
  deeds.push_back(OnPlayer({EVENT_DRAW, EVENT_TO_HAND}, CATEGORY_DRAW, 1, 2,
                           [](Player p, int n) { Duel::Draw(p, n, REASON_EFFECT); }));
  deeds.push_back(OnPlayer({EVENT_TO_GRAVE}, CATEGORY_DECKDES, 1, 4,
                           [](Player p, int n) { Duel::DiscardDeck(p, n, REASON_EFFECT); }));
  deeds.push_back(OnPlayer({EVENT_TOSS_COIN}, CATEGORY_COIN, 1, 3,
                           [](Player p, int n) { Duel::TossCoin(p, n); }));
  deeds.push_back(OnPlayer({EVENT_TOSS_DICE}, CATEGORY_DICE, 1, 2,
                           [](Player p, int n) { Duel::TossDice(p, n); }));
  // Paying Life Points is a cost and nothing more, so the deed is written out here: it touches no
  // cards, and OnPlayer only builds operations.
  deeds.push_back({{EVENT_PAY_LPCOST},
                   [](Effect effect, Dice&, Location) { effect.SetCost(Cost::PayLP(1000)); }});
}

// ---- Answers

void AddAnswers(std::vector<Deed>& deeds) {
  const auto negate_summon = [](const Call& call) {
    // The summon is negated first, while the monsters are still being summoned; destroying them
    // comes after.
    Duel::NegateSummon(call.eg);
    Duel::Destroy(call.eg, REASON_EFFECT);
  };
  // The last argument ties the deed to an event: an effect that negates an activation needs one to
  // respond to.
  deeds.push_back(Doing({EVENT_CHAIN_NEGATED}, action::NegateAndDestroy(), EVENT_CHAINING));
  deeds.push_back(Doing({},
                        {.category = CATEGORY_DISABLE,
                         .operation = [](const Call& call) { Duel::NegateEffect(call.ev); }},
                        EVENT_CHAINING));
  deeds.push_back(Doing({EVENT_SPSUMMON_NEGATED},
                        {.category = CATEGORY_DISABLE_SUMMON, .operation = negate_summon},
                        EVENT_SPSUMMON));
  deeds.push_back(Doing({EVENT_ATTACK_DISABLED},
                        {.operation = [](const Call&) { Duel::NegateAttack(); }},
                        EVENT_ATTACK_ANNOUNCE));
}

}  // namespace

std::optional<int> AppliedPart(const Call& call) {
  if (!call.extra.has_value()) return std::nullopt;
  // The pointer form of `any_cast` gives null for a value of another type where the other form
  // would throw. An argument that is no int thus becomes 0.
  const int* part = std::any_cast<int>(&call.extra);
  return part ? *part : 0;
}

Category CategoryOfPart(int part) {
  if (part == 1) return CATEGORY_RECOVER;
  if (part == 2) return CATEGORY_DAMAGE;
  // No deed for players has this category, so a re-applied part that is unknown does nothing.
  return CATEGORY_NONE;
}

const std::vector<Deed>& RuleDeeds() {
  static const std::vector<Deed> deeds = {
      // For the rest of the turn, what would be sent to the Graveyard is banished instead.
      Doing({EVENT_REMOVE}, {.operation =
                                 [](const Call& call) {
                                   // Covers both players' cards wherever they are, even those
                                   // unaffected by effects, and lapses at the End Phase. The value
                                   // is the place to which the cards go instead.
                                   FieldEffect(call.Handler(), EFFECT_TO_GRAVE_REDIRECT)
                                       .SetProperty(EFFECT_FLAG_IGNORE_RANGE |
                                                    EFFECT_FLAG_IGNORE_IMMUNE)
                                       .SetTargetRange(LOCATION_ALL, LOCATION_ALL)
                                       .SetValue(LOCATION_REMOVED)
                                       .SetReset(RESET_PHASE | PHASE_END)
                                       .RegisterFor(call.tp);
                                 }}),
  };
  return deeds;
}

const std::vector<Deed>& Deeds() {
  // Built on the first call and unchanged afterwards, so references to its deeds stay valid and
  // each keeps its position for the whole run.
  static const std::vector<Deed> deeds = [] {
    std::vector<Deed> all;
    for (auto add : {AddMoves, AddSummons, AddFieldChanges, AddPlayerDeeds, AddAnswers}) add(all);
    return all;
  }();
  return deeds;
}

}  // namespace runner

/*
 * Plays the effects of a Level 7 Dragon Ruler, of the card that calls it from the Deck and of a
 * Rank 7 Xyz Monster, and checks offers, costs, limits per turn and where the cards end up. A test
 * places cards on a Board, chains the expected prompts and answers in the order they come, and
 * ends with Resolve before it asserts. Meanwhile slips an action in between a link's activation
 * and its resolution, and Inspect looks at what the link has declared. The tests of the Xyz trade
 * share a prepared field, XyzBoard.
 */
#include "board.h"

namespace {

constexpr Passcode kRuler = 26400609;   // banishes 2 to come out, mills, searches when banished
constexpr Passcode kCaller = 27415516;  // discards itself to call kRuler from the Deck
constexpr Passcode kXyz = 30350202;     // trades a small Dragon Ruler for a Level 7 one; negates
// While this affects a player, a monster that would be banished from the Graveyard as a cost has
// to come from the field instead. Cards in the hand can still be used.
constexpr Passcode kBanishFromFieldInstead = 69832741;

// Water but no Dragon, while kDragon is a Dragon but not Water: each meets one half of a "Dragon
// or Water" condition, and kWaterDragon meets both.
const Plain kWater = {.attribute = ATTRIBUTE_WATER, .race = RACE_FISH};
const Plain kDragon = {.attribute = ATTRIBUTE_FIRE, .race = RACE_DRAGON};
const Plain kWaterDragon = {.attribute = ATTRIBUTE_WATER, .race = RACE_DRAGON, .level = 7};

// ---- The Level 7 Dragon Ruler

TEST(DragonRuler, TheRulerBanishesTwoDragonOrWaterCardsToSummonItselfFromTheGraveyard) {
  Board board;
  Card ruler = board.Place(me, LOCATION_GRAVE, kRuler);
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  Card water = board.Place(me, LOCATION_GRAVE, kWater);
  // Neither Water nor a Dragon, so it must not be among the cards to banish.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FISH});
  board.Place(me, LOCATION_MZONE, kDragon);  // on the field, not in the Graveyard
  // The two may come from different places: here one is banished from the hand and one from the
  // Graveyard.
  board.Activate(ruler).Choose({dragon, water}).Resolve();
  EXPECT_TRUE(ruler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED) && water.IsLocation(LOCATION_REMOVED));
}

TEST(DragonRuler, TheRulersSelfSummonTakesMonstersFromTheFieldOnlyWhenTheyMustBeBanishedFromThere) {
  struct Case {
    bool instead;
    Location partner;
    bool offered;
  };
  // The hand always gives the Water card, so the partner decides. Without the replacing effect a
  // Dragon in the Graveyard completes the pair and one on the field does not; with it the answers
  // swap.
  for (auto [instead, partner, offered] :
       {Case{false, LOCATION_MZONE, false}, Case{false, LOCATION_GRAVE, true},
        Case{true, LOCATION_MZONE, true}, Case{true, LOCATION_GRAVE, false}}) {
    Board board;
    if (instead) board.Affect(me, kBanishFromFieldInstead);
    Card ruler = board.Place(me, LOCATION_HAND, kRuler);
    board.Place(me, LOCATION_HAND, kWater);
    board.Place(me, partner, kDragon);
    EXPECT_EQ(board.CanActivate(ruler, 0), offered) << instead << " " << partner;
  }
}

TEST(DragonRuler, TheRulersPairMustLeaveAMainMonsterZoneFree) {
  // Both passes start with five monsters and no free zone. Banishing the Dragon from the field
  // brings them down to four and makes room for the Ruler; banishing two cards from the hand frees
  // nothing.
  for (bool from_field : {true, false}) {
    Board board;
    // Without this effect the Dragon on the field could not be banished for the summon at all.
    board.Affect(me, kBanishFromFieldInstead);
    Card ruler = board.Place(me, LOCATION_HAND, kRuler);
    for (int i = 0; i < 4; ++i) board.Place(me, LOCATION_MZONE);
    if (from_field) board.Place(me, LOCATION_MZONE, kDragon);
    if (!from_field) board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_HAND, kWater);
    if (!from_field) board.Place(me, LOCATION_HAND, kWater);
    EXPECT_EQ(board.CanActivate(ruler, 0), from_field);
  }
}

TEST(DragonRuler, TheSpecialSummonedRulerReturnsAtTheOpponentsEndPhaseOnly) {
  Board board;
  Card summoned = board.Place(me, LOCATION_MZONE, kRuler, {.summoned = SUMMON_TYPE_SPECIAL});
  Card normal = board.Place(me, LOCATION_MZONE, kRuler, {.summoned = SUMMON_TYPE_NORMAL});
  // This ends the player's own turn, and its End Phase must leave both Rulers where they are.
  board.EndTurn().Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  // The opponent's End Phase. The return is a forced trigger, and it concerns the Special Summoned
  // copy; the Normal Summoned one stays.
  board.EndTurn().Forced(summoned).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
}

TEST(DragonRuler, TheRulerTurnedFaceDownStaysOnTheField) {
  // With the opponent as turn player, the first EndTurn already reaches the End Phase in which the
  // Ruler returns.
  Board board({.turn_player = opponent});
  Card ruler = board.Place(me, LOCATION_MZONE, kRuler, {.summoned = SUMMON_TYPE_SPECIAL});
  board.EndTurn()
      .Forced(ruler)
      .Meanwhile([&] { Duel::ChangePosition(ruler, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(ruler.IsLocation(LOCATION_MZONE));
}

TEST(DragonRuler, TheRulersReturnSharesTheCountOfItsOtherEffects) {
  Board board({.turn_player = opponent});
  Card summoned = board.Place(me, LOCATION_MZONE, kRuler, {.summoned = SUMMON_TYPE_SPECIAL});
  Card banished = board.Place(me, LOCATION_GRAVE, kRuler);
  Card found = board.Place(me, LOCATION_DECK, kWaterDragon);
  // The search of the banished copy spends the one use per turn that the effects of this name
  // share, so the other copy's return does not come in the same turn.
  board.Banish(opponent, banished).Trigger(banished).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  board.EndTurn().Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
}

TEST(DragonRuler, TheRulerSearchesOnlyAWaterDragonWhenBanishedAndMayDecline) {
  Board board;
  Card ruler = board.Place(me, LOCATION_GRAVE, kRuler);
  Card water_dragon = board.Place(me, LOCATION_DECK, kWaterDragon);
  // A Fire Dragon and a Water Fish: each has one of the two traits, and the search wants both in
  // one card.
  board.Place(me, LOCATION_DECK, kDragon);
  board.Place(me, LOCATION_DECK, kWater);
  board.Banish(me, ruler).Trigger(ruler).Resolve();
  EXPECT_TRUE(water_dragon.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(water_dragon, opponent));

  // A new board is needed because the search has already been used this turn on the first one.
  // From here on nothing touches the first board.
  Board declined;
  Card other = declined.Place(me, LOCATION_GRAVE, kRuler);
  Card left = declined.Place(me, LOCATION_DECK, kWaterDragon);
  declined.Banish(me, other).Decline(other).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

TEST(DragonRuler, TheRulersMillDiscardsItWithAWaterPartnerOnly) {
  // A Dragon is enough for the Ruler's self-summon but not for the discard, which wants a Water
  // monster beside the Ruler.
  for (auto [partner, offered] : {std::pair(kWater, true), {kDragon, false}}) {
    Board board;
    Card ruler = board.Place(me, LOCATION_HAND, kRuler);
    Card other = board.Place(me, LOCATION_HAND, partner);
    // The milled card is neither Water nor a Dragon: any monster will do, but not the Spell placed
    // next.
    Card milled = board.Place(me, LOCATION_DECK, {.race = RACE_ZOMBIE});
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    // A wrong answer must stop the test here, since the script below would otherwise play an
    // effect that cannot be activated.
    ASSERT_EQ(board.CanActivate(ruler, 2), offered);
    if (!offered) continue;
    board.Activate(ruler, 2).Choose(milled).Resolve();
    EXPECT_TRUE(ruler.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
  }
}

TEST(DragonRuler, OneEffectOfTheRulersNamePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kRuler);
  Card second = board.Place(me, LOCATION_HAND, kRuler);
  Card partner = board.Place(me, LOCATION_HAND, kWater);
  // This card, the Water card in the Graveyard and the spare Zombies leave the second Ruler a pair
  // to banish, a partner to discard and a monster to mill. Its refusals then come from the limit
  // on the name.
  board.Place(me, LOCATION_HAND, kWater);
  board.Place(me, LOCATION_GRAVE, kWater);
  for (int i = 0; i < 4; ++i) board.Place(me, LOCATION_DECK, {.race = RACE_ZOMBIE});
  board.Activate(first, 2).Choose(partner).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second, 0) || board.CanActivate(second, 2));
  // Two turn ends bring the player's own next turn, where the count starts afresh.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second, 2));
}

// ---- The caller

TEST(DragonRuler, TheCallerDiscardsItselfWithAnyDragonToCallTheRulerWhichCannotAttackThatTurn) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  // A Fish without the Water attribute is no partner, so the Dragon is the one possible discard
  // and the script needs no choice.
  board.Place(me, LOCATION_HAND, {.race = RACE_FISH});
  Card ruler = board.Place(me, LOCATION_DECK, kRuler);
  board.Activate(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE) && dragon.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(ruler.IsLocation(LOCATION_MZONE) && ruler.IsControler(me));
  // A second caller gets a new partner and a new Ruler in the Deck, so its refusal can come from
  // nothing but the limit per turn.
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kDragon);
  board.Place(me, LOCATION_DECK, kRuler);
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_FALSE(board.CanAttack(ruler));
}

// The attack ban is the caller's own effect: a Ruler that the caller's effects cannot touch keeps
// its attack.
TEST(DragonRuler, TheCallersAttackBanPassesOverARulerUnaffectedByIt) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kDragon);
  Card ruler = board.Place(me, LOCATION_DECK, kRuler);
  // The immunity is in place while the Ruler is still in the Deck, so it holds from the moment of
  // the summon. The filter compares the owner of the incoming effect with the caller, and effects
  // of other cards still apply.
  board.Affect(ruler, EFFECT_IMMUNE_EFFECT,
               [caller](Effect, Effect te) { return te.GetOwner() == caller; });
  board.Activate(caller).Resolve();
  // The question of the attack makes sense only once the Ruler is on the field, so the test stops
  // if the summon failed.
  ASSERT_TRUE(ruler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.CanAttack(ruler));
}

TEST(DragonRuler, TheCallerWantsAPartnerThatIsWaterOrADragonAndTheRulerInTheDeck) {
  struct Case {
    Plain partner;
    bool ruler_in_deck;
    bool offered;
  };
  // The first case has all that is needed. The second fails on a partner that is neither Water nor
  // a Dragon, the third on the missing Ruler.
  for (auto [partner, in_deck, offered] :
       {Case{kWater, true, true}, Case{{.race = RACE_FISH}, true, false},
        Case{kDragon, false, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(me, LOCATION_HAND, partner);
    if (in_deck) board.Place(me, LOCATION_DECK, kRuler);
    // Another Level 7 Water Dragon does not stand in for the Ruler: the caller looks for the name.
    if (!in_deck) board.Place(me, LOCATION_DECK, kWaterDragon);
    EXPECT_EQ(board.CanActivate(caller), offered);
  }
}

TEST(DragonRuler, TheCallerSummonsNothingWithoutAFreeZoneAtResolution) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kWater);
  Card ruler = board.Place(me, LOCATION_DECK, kRuler);
  // Four monsters leave one free zone, which is enough to activate the caller. The monster
  // summoned while the link waits takes that zone, so nothing can be summoned when the link
  // resolves.
  for (int i = 0; i < 4; ++i) board.Place(me, LOCATION_MZONE);
  Card last = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  board.Activate(caller).Meanwhile([&] { Duel::SpecialSummon(last, me); }).Resolve();
  EXPECT_TRUE(ruler.IsLocation(LOCATION_DECK));
  // The discard was the cost and is not given back when the summon fails.
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
}

// ---- The Rank 7 Xyz Monster

struct XyzBoard {
  Board board;
  // a and b are the two Level 7 materials, xyz waits in the Extra Deck, small is the caller in the
  // Graveyard and big the Ruler that it names.
  Card a, b, xyz, small, big;
  // By default the Ruler lies in the Deck; the arguments let a test put it elsewhere or in another
  // position.
  explicit XyzBoard(Lying big_lying = {}, Location big_place = LOCATION_DECK) {
    a = board.Place(me, LOCATION_MZONE, kWaterDragon);
    b = board.Place(me, LOCATION_MZONE, kWaterDragon);
    xyz = board.Place(me, LOCATION_EXTRA, kXyz);
    small = board.Place(me, LOCATION_GRAVE, kCaller);
    big = board.Place(me, big_place, kRuler, big_lying);
  }
};

TEST(DragonRuler, TheXyzTradesTheCallerForTheRulerItNames) {
  XyzBoard x;
  // The materials are chosen first and the trigger follows the summon. There is one caller and one
  // Ruler, so no further choice is scripted.
  x.board.SpecialSummon(x.xyz).Choose({x.a, x.b}).Trigger(x.xyz).Resolve();
  EXPECT_TRUE(x.big.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(x.small.IsLocation(LOCATION_DECK));

  // New materials, a new caller and a new Ruler give the second Xyz all it needs, which leaves the
  // limit on the name as the reason for its silence.
  Card c = x.board.Place(me, LOCATION_MZONE, kWaterDragon);
  Card d = x.board.Place(me, LOCATION_MZONE, kWaterDragon);
  Card second = x.board.Place(me, LOCATION_EXTRA, kXyz);
  x.board.Place(me, LOCATION_GRAVE, kCaller);
  x.board.Place(me, LOCATION_DECK, kRuler);
  x.board.SpecialSummon(second).Choose({c, d}).NeverOffering(second).Resolve();  // once by name
}

// Xyz Summoned by an effect that goes on to draw, it still trades once that effect ends.
TEST(DragonRuler, TheXyzTradesAfterAnEffectThatSummonedItGoesOn) {
  XyzBoard x;
  // Gives the draw another card to take. The Ruler lies in the same Deck and has to stay there for
  // the trade to find it.
  x.board.Place(me, LOCATION_DECK, Plain{});
  // A lambda cannot capture a member of x by its plain name, so a local copy of the handle is
  // made.
  Card xyz = x.xyz;
  x.board
      .Do(me,
          [xyz](const Call& call) {
            Duel::SpecialSummon(xyz, call.tp, {.type = SUMMON_TYPE_XYZ});
            // After the break and the draw the summon is no longer the last thing to have
            // happened. An optional trigger that missed its timing in that case would fail this
            // test.
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .Trigger(x.xyz)
      .Resolve();
  EXPECT_TRUE(x.big.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(x.small.IsLocation(LOCATION_DECK));
}

TEST(DragonRuler, TheXyzTradesACallerBanishedFaceUp) {
  XyzBoard x;
  Duel::Remove(x.small, POS_FACEUP, REASON_EFFECT);
  x.board.SpecialSummon(x.xyz).Choose({x.a, x.b}).Trigger(x.xyz).Resolve();
  EXPECT_TRUE(x.big.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(x.small.IsLocation(LOCATION_DECK));
}

TEST(DragonRuler, TheXyzFindsTheNamedRulerFaceUpAmongTheBanishedButNotFaceDown) {
  // The banished cards are searched like the Deck, but the Ruler must lie face-up. Face-down it is
  // not found, no trigger comes and the caller stays in the Graveyard.
  for (auto [position, found] : {std::pair(POS_FACEUP, true), {POS_FACEDOWN, false}}) {
    XyzBoard x({.position = position}, LOCATION_REMOVED);
    if (found) {
      x.board.SpecialSummon(x.xyz).Choose({x.a, x.b}).Trigger(x.xyz).Resolve();
      EXPECT_TRUE(x.big.IsLocation(LOCATION_MZONE));
    } else {
      x.board.SpecialSummon(x.xyz).Choose({x.a, x.b}).Resolve();  // nothing to offer
      EXPECT_TRUE(x.small.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(DragonRuler, TheXyzTriggerWantsASmallDragonRulerThatNamesALevelSevenOne) {
  Board board;
  Card a = board.Place(me, LOCATION_MZONE, kWaterDragon);
  Card b = board.Place(me, LOCATION_MZONE, kWaterDragon);
  Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
  // It has the archetype and a low Level, but it names no card, so there is nothing to trade it
  // for although a Ruler is in the Deck.
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_DRAGON_RULER}, .level = 3});
  Card big = board.Place(me, LOCATION_DECK, kRuler);
  board.SpecialSummon(xyz).Choose({a, b}).Resolve();  // it names nothing: no trigger
  EXPECT_TRUE(big.IsLocation(LOCATION_DECK));
}

TEST(DragonRuler, TheXyzLeavesTheDeckAloneWhenTheTargetIsGoneBeforeResolution) {
  XyzBoard x;
  x.board.SpecialSummon(x.xyz)
      .Choose({x.a, x.b})
      .Trigger(x.xyz)
      .Meanwhile([&] { Duel::Remove(x.small, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(x.big.IsLocation(LOCATION_DECK));
}

TEST(DragonRuler, TheXyzNegatesAndBanishesOnlyTheOpponentsSpellsAndTraps) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  // The negation costs two materials. Both are attached here, and the count of 0 further down
  // shows them spent.
  board.Attach(xyz);
  board.Attach(xyz);
  Card own = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  // The empty effect merely starts a chain for others to respond to. The opponent's monster effect
  // and then the player's own Trap go through without the Xyz being offered, and each player gains
  // 100.
  board.Do(me, [](const Call&) {}).Respond(monster).NeverOffering(xyz).Resolve();
  board.Do(opponent, [](const Call&) {}).Respond(own).NeverOffering(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_EQ(Duel::GetLP(me), 8100);
  board.Do(me, [](const Call&) {}).Respond(trap).Respond(xyz).Resolve();
  // The opponent's points stay at 8100, so the Trap's gain of 100 was negated besides the card
  // being banished.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  // Two new materials pay for another use, so the Xyz is held back by its limit and the next Trap
  // brings the points to 8200.
  board.Attach(xyz);
  board.Attach(xyz);
  Card another = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Do(me, [](const Call&) {}).Respond(another).NeverOffering(xyz).Resolve();  // once a turn
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
}

TEST(DragonRuler, TheXyzNegatesInTheDamageStep) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Attach(xyz);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Few effects may be activated in the Damage Step. The flag allows it for this Trap, which has
  // no operation: it is there to be negated.
  Activation(trap).SetProperty(EFFECT_FLAG_DAMAGE_STEP).SetOperation({}).Register();
  board.Attack(xyz, target)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, trap)
      .Respond(xyz)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
}

// The Xyz's summon is declared for no player: here it is the opponent's.
TEST(DragonRuler, TheXyzsSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card a = board.Place(opponent, LOCATION_MZONE, kWaterDragon);
  Card b = board.Place(opponent, LOCATION_MZONE, kWaterDragon);
  Card xyz = board.Place(opponent, LOCATION_EXTRA, kXyz);
  board.Place(opponent, LOCATION_GRAVE, kCaller);
  board.Place(opponent, LOCATION_DECK, kRuler);
  board.SpecialSummon(xyz)
      .Choose({a, b})
      .Trigger(xyz)
      .Inspect([] {
        // The Ruler may come from the Deck or from the banished cards, so the declaration has to
        // name both places.
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_DECK | LOCATION_REMOVED);
      })
      .Resolve();
}

}  // namespace

// What is called, sent or searched from the Deck is declared for no player, whoever uses the card:
// here its user is the opponent.
TEST(DragonRuler, WhatComesFromTheDeckIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the caller's ruler");
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_HAND, kDragon);
    board.Place(opponent, LOCATION_DECK, kRuler);
    board.Activate(caller)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the ruler's mill");
    Board board({.turn_player = opponent});
    Card ruler = board.Place(opponent, LOCATION_HAND, kRuler);
    board.Place(opponent, LOCATION_HAND, kWater);
    Card milled = board.Place(opponent, LOCATION_DECK, {.race = RACE_ZOMBIE});
    // Inspect stands before Choose: the declaration is made when the effect is activated, the
    // monster to send is picked when it resolves.
    board.Activate(ruler, 2)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Choose(milled)
        .Resolve();
  }
  {
    SCOPED_TRACE("the ruler's search once banished");
    // No turn player is set this time: the search is a trigger, and it comes up for the opponent
    // when the player banishes the Ruler.
    Board board;
    Card ruler = board.Place(opponent, LOCATION_GRAVE, kRuler);
    board.Place(opponent, LOCATION_DECK, kWaterDragon);
    board.Banish(me, ruler)
        .Trigger(ruler)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

/*
 * Plays short scripted duels that pin down how the Cloudian monsters, their Spell and their Trap
 * behave. Each test sets up a Board, puts cards where they are needed and then checks places,
 * positions, Fog Counters, attack or Life Points. A play is built as a chain of calls that names
 * the expected offers, choices and responses, and it ends with Resolve, so checks on its outcome
 * belong after that. Loops build a new Board in each pass, so that no counter, damage or
 * once-per-turn limit carries over.
 */
#include "board.h"

namespace {

constexpr Passcode kCaller = 13474291, kSummoner = 16197610, kBreaker = 17810268;
constexpr Passcode kBurn = 18158397, kGiant = 20003527, kRevival = 23639291;
constexpr Passcode kNamed = 80825553;

// Belongs to the archetype by its setcode alone and has no effect registered, so it can stand on a
// field or lie in a Graveyard without destroying itself.
const Plain kCloudian = {
    .type = TYPE_EFFECT, .setcodes = {SET_CLOUDIAN}, .attribute = ATTRIBUTE_WATER};

int Fog(Card card) { return card.GetCounter(COUNTER_FOG); }

// Changes the position by a play of mine and resolves it, so whatever the change triggers is over
// when this returns. Use the Play directly when a card must respond.
void ToDefense(Board& board, Card monster) {
  board.ChangePosition(me, monster, POS_FACEUP_DEFENSE).Resolve();
}

// ---- What the monsters share

TEST(Cloudian, TheMonstersDestroyThemselvesInFaceUpDefensePositionOnly) {
  for (Passcode code : {kCaller, kSummoner, kBreaker, kGiant}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    // A second copy already lies in face-down Defense Position. It must survive the same play,
    // which shows that the condition needs the face-up position as well.
    Card hidden = board.Place(me, LOCATION_MZONE, code, {.position = POS_FACEDOWN_DEFENSE});
    ToDefense(board, monster);
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE)) << code;
    EXPECT_TRUE(monster.IsReason(REASON_DESTROY)) << code;
    EXPECT_TRUE(hidden.IsOnField()) << code;
  }
}

TEST(Cloudian, TheMonstersAreNotDestroyedByBattle) {
  for (Passcode code : {kCaller, kSummoner, kBreaker, kGiant}) {
    // The opponent must be the turn player to declare the attack.
    Board board({.turn_player = opponent});
    Card monster = board.Place(me, LOCATION_MZONE, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    board.Attack(theirs, monster).Resolve();
    EXPECT_TRUE(monster.IsOnField()) << code;
  }
}

TEST(Cloudian, ANormalSummonGathersAFogCounterForEachFaceUpCloudian) {
  struct Case {
    int mine, theirs, hidden, expected;
  };
  // The summoner counts itself: with one Cloudian on each side it gathers 1 + 1 + 1 = 3, and with
  // two face-down ones it still gathers 1. Naming Case in the first entry lets the compiler deduce
  // the type of the list; the others can then be bare braces.
  for (auto [mine, theirs, hidden, expected] : {Case{0, 0, 0, 1}, {1, 1, 0, 3}, {0, 0, 2, 1}}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, mine, kCloudian);
    board.Fill(opponent, LOCATION_MZONE, theirs, kCloudian);
    board.Fill(me, LOCATION_MZONE, hidden, kCloudian, {.position = POS_FACEDOWN_DEFENSE});
    // A face-up monster outside the archetype, which must not add to the count.
    board.Place(me, LOCATION_MZONE, {});
    Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
    board.Summon(summoner).Forced(summoner).Resolve();
    EXPECT_EQ(Fog(summoner), expected);
  }
}

TEST(Cloudian, ASpecialSummonGathersNoFog) {
  for (Passcode code : {kSummoner, kBreaker, kGiant}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    board.SummonByEffect(monster).Resolve();
    EXPECT_EQ(Fog(monster), 0) << code;
  }
}

// ---- The monsters' own effects

TEST(Cloudian, TheCallerComesFromTheHandByBanishingACloudianFromTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  // Neither a monster outside the archetype in my Graveyard nor a Cloudian in the opponent's can
  // pay, so the first check fails for want of a cost, not of a zone.
  board.Place(me, LOCATION_GRAVE, {});
  board.Place(opponent, LOCATION_GRAVE, kCloudian);
  EXPECT_FALSE(board.CanSpecialSummon(caller));
  board.Place(me, LOCATION_GRAVE, kCloudian);
  EXPECT_TRUE(board.CanSpecialSummon(caller));
  // The cost leaves the Graveyard, so paying it frees no Monster Zone.
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanSpecialSummon(caller)) << "no free zone";
}

TEST(Cloudian, TheCallerSummonsItselfThenFogsAnyFaceUpMonsterOncePerTurn) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card cost = board.Place(me, LOCATION_GRAVE, kCloudian);
  board.SpecialSummon(caller).Choose({cost}).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  // Stands on the field but is left out of the Offering below, because a face-down monster is no
  // legal target.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(caller).Offering({caller, theirs}).Choose({theirs}).Resolve();
  EXPECT_EQ(Fog(theirs), 1);
  EXPECT_FALSE(board.CanActivate(caller));
  // Two turns must end before it is my turn again and the effect can be used anew.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(caller));
}

TEST(Cloudian, TheCallersFogIsLostOnATargetTurnedFaceDown) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  // Meanwhile acts between activation and resolution: the target was legal when chosen and is
  // still on the field, but no longer face-up when the counter would be placed.
  board.Activate(caller)
      .Choose({theirs})
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Fog(theirs), 0);
}

TEST(Cloudian, TheSummonerSpendsFogToCallTheNamedMonsterFromEitherGraveyardOrTheDeck) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  EXPECT_FALSE(board.CanActivate(summoner)) << "no fog";
  // Each activation spends one counter, so two pay for exactly the two activations below.
  summoner.AddCounter(COUNTER_FOG, 2);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, kNamed);
  Card deck = board.Place(me, LOCATION_DECK, kNamed);
  Card buried = board.Place(me, LOCATION_GRAVE, kNamed);
  // Another Cloudian in the Graveyard and a banished copy of the named monster are decoys: neither
  // appears in the Offering.
  board.Place(me, LOCATION_GRAVE, kCloudian);
  board.Place(me, LOCATION_REMOVED, kNamed);
  board.Fill(opponent, LOCATION_MZONE, 5);  // only my own field must have room
  board.Activate(summoner)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
      })
      .Offering({theirs, deck, buried})
      .Choose({theirs})
      .Resolve();
  // The monster comes from the opponent's Graveyard but is summoned to my side, so its controller
  // changes.
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
  EXPECT_EQ(Fog(summoner), 1);
  board.Activate(summoner).Choose({deck}).Resolve();  // no count limit
  EXPECT_TRUE(deck.IsLocation(LOCATION_MZONE));
  // A copy still lies in my Graveyard and a zone is free, so it is the spent fog that stops a
  // third activation.
  EXPECT_FALSE(board.CanActivate(summoner));
}

TEST(Cloudian, TheSummonerIsNotOfferedWithoutTheNamedMonster) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  // The fog is there to pay with, so the refusal comes from the lack of a target: another Cloudian
  // in the Graveyard does not serve, nor does the named monster in the hand.
  summoner.AddCounter(COUNTER_FOG, 1);
  board.Place(me, LOCATION_GRAVE, kCloudian);
  board.Place(me, LOCATION_HAND, kNamed);
  EXPECT_FALSE(board.CanActivate(summoner));
}

TEST(Cloudian, TheBreakerSpendsTwoFogToDestroyASpellOrTrap) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE, {});
  breaker.AddCounter(COUNTER_FOG, 1);
  EXPECT_FALSE(board.CanActivate(breaker));
  // Added to the one already there this makes three; the activation spends two and leaves one.
  breaker.AddCounter(COUNTER_FOG, 2);
  board.Activate(breaker).Offering({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Fog(breaker), 1);
}

TEST(Cloudian, TheGiantGathersFogFromItsWaterTributes) {
  Board board;
  Card giant = board.Place(me, LOCATION_HAND, kGiant);
  Group water = board.Fill(me, LOCATION_MZONE, 2, {.attribute = ATTRIBUTE_WATER});
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board.Summon(giant)
      .Option(aux::Stringid(kGiant, 0))
      .Choose(water.Clone().AddCard(fire))
      .Resolve();
  EXPECT_EQ(Fog(giant), 2);
  // Each counter is worth 500 attack, so two add 1000 to the base of 1000.
  EXPECT_EQ(giant.GetAttack(), 1000 + 1000);
}

// A Tribute Summon that Tributes nothing runs no material check: the WATER monsters Tributed for
// an earlier summon of the card bring it no fog.
TEST(Cloudian, TheGiantForgetsTheTributesOfAnEarlierSummon) {
  Board board;
  Card giant = board.Place(me, LOCATION_HAND, kGiant);
  Group water = board.Fill(me, LOCATION_MZONE, 2, {.attribute = ATTRIBUTE_WATER});
  board.Summon(giant).Option(aux::Stringid(kGiant, 0)).Choose(water).Resolve();
  // Without fog from the first summon the rest would prove nothing, hence an ASSERT that ends the
  // test.
  ASSERT_EQ(Fog(giant), 2);
  board.SendToHand(me, giant).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // A bare summon procedure whose value marks the summon as a Tribute Summon although nothing is
  // Tributed.
  SingleEffect(giant, EFFECT_SUMMON_PROC).SetValue(SUMMON_TYPE_TRIBUTE).Register();
  board.Summon(giant).Resolve();
  ASSERT_TRUE(giant.IsLocation(LOCATION_MZONE) && giant.IsTributeSummoned());
  EXPECT_EQ(Fog(giant), 0);
}

TEST(Cloudian, TheGiantGainsFromEveryFogCounterOnTheField) {
  Board board;
  Card giant = board.Place(me, LOCATION_MZONE, kGiant);
  board.Place(me, LOCATION_MZONE, {}).AddCounter(COUNTER_FOG, 1);
  board.Place(opponent, LOCATION_MZONE, {}).AddCounter(COUNTER_FOG, 2);
  // One counter on my side and two on the opponent's give 3 x 500 = 1500.
  EXPECT_EQ(giant.GetAttack(), 1000 + 1500);
}

// ---- The Spell and the Trap

TEST(Cloudian, TheBurnAnswersOnlyACloudiansEffectDestroyingTheOpponentsCards) {
  struct Case {
    Archetype by;
    Player victims;
    int destroyed;
    int damage;
  };
  // Three cards destroyed at once cost 500, not 1500, as the damage goes by the event and not by
  // the card. The other two passes change one condition each: the archetype of the source, then
  // the owner of the victims.
  for (auto [by, victims, destroyed, damage] : {Case{SET_CLOUDIAN, opponent, 3, 500},
                                                {Archetype{0}, opponent, 1, 0},
                                                {SET_CLOUDIAN, me, 1, 0}}) {
    Board board;
    board.Place(me, LOCATION_SZONE, kBurn, {.position = POS_FACEUP});
    Group cards = board.Fill(victims, LOCATION_MZONE, destroyed);
    Card source = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {by}});
    Ignition(source, LOCATION_MZONE)
        .SetOperation([cards](const Call&) { Duel::Destroy(cards, REASON_EFFECT); })
        .Register();
    board.Activate(source).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
  }
}

TEST(Cloudian, TheBurnIgnoresBattle) {
  Board board;
  board.Place(me, LOCATION_SZONE, kBurn, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE, kCloudian);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(mine, theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  // A further 500 from the Spell would have left 7000.
  EXPECT_EQ(Duel::GetLP(opponent), 7500);  // the battle damage only
}

TEST(Cloudian, TheBurnHurtsTheOpponentOfItsController) {
  Board board({.turn_player = opponent});
  board.Place(opponent, LOCATION_SZONE, kBurn, {.position = POS_FACEUP});
  Card breaker = board.Place(opponent, LOCATION_MZONE, kBreaker);
  breaker.AddCounter(COUNTER_FOG, 2);
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(breaker).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(Cloudian, TheRevivalBringsBackACloudianThatDestroyedItself) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card monster = board.Place(me, LOCATION_MZONE, kBreaker);
  board.ChangePosition(me, monster, POS_FACEUP_DEFENSE).Respond(revival).Resolve();
  // Attack Position matters here: in face-up Defense Position the monster would destroy itself
  // again.
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && monster.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(monster.IsControler(me));
  // A Special Summon gathers no fog for this monster by itself, so the counter comes from the
  // Trap.
  EXPECT_EQ(Fog(monster), 1);
  ToDefense(board, monster);
  EXPECT_TRUE(monster.IsPosition(POS_FACEUP_ATTACK)) << "effects cannot change its position";
}

TEST(Cloudian, TheRevivalLetsThePlayerPickAmongThoseOfOneChain) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card first = board.Place(me, LOCATION_MZONE, kBreaker);
  Card second = board.Place(me, LOCATION_MZONE, kSummoner);
  // One play turns both monsters, so both destroy themselves in the same chain and either may be
  // picked.
  Group both = Group().AddCard(first).AddCard(second);
  board.ChangePosition(me, both, POS_FACEUP_DEFENSE).Respond(revival).Choose({second}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
}

// Let go as a Cloudian destroys itself outside a chain, the Trap answers the next one that does,
// outside a chain or in one, and that one alone: the first is no longer of the current chain.
TEST(Cloudian, TheRevivalLetGoAnswersTheNextSelfDestructionAlone) {
  for (bool in_a_chain : {false, true}) {
    SCOPED_TRACE(in_a_chain ? "the next in a chain" : "the next outside a chain");
    Board board;
    Card revival = board.Place(me, LOCATION_SZONE, kRevival);
    Card first = board.Place(me, LOCATION_MZONE, kBreaker);
    Card second = board.Place(me, LOCATION_MZONE, kSummoner);
    // Reposition changes the position outside a chain, unlike ChangePosition. Decline also
    // requires that the Trap was offered at this point.
    board.Reposition(first).Decline(revival).Resolve();
    ASSERT_TRUE(first.IsLocation(LOCATION_GRAVE));
    Play next = in_a_chain ? board.ChangePosition(me, second, POS_FACEUP_DEFENSE)
                           : board.Reposition(second);
    next.Respond(revival).Resolve();
    EXPECT_TRUE(second.IsLocation(LOCATION_MZONE) && second.IsPosition(POS_FACEUP_ATTACK));
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Cloudian, TheRevivalIsNotOfferedForOtherDestructions) {
  struct Case {
    Player owner;
    bool by_itself;
  };
  // The first pass destroys my own Cloudian by another effect, the second lets the opponent's
  // destroy itself. Each meets only half of the Trap's condition.
  for (auto [owner, by_itself] : {Case{me, false}, {opponent, true}}) {
    Board board;
    Card revival = board.Place(me, LOCATION_SZONE, kRevival);
    Card monster = board.Place(owner, LOCATION_MZONE, kBreaker);
    if (by_itself) {
      board.ChangePosition(owner, monster, POS_FACEUP_DEFENSE).NeverOffering(revival).Resolve();
    } else {
      board.Destroy(me, Group().AddCard(monster)).NeverOffering(revival).Resolve();
    }
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Cloudian, TheRevivalNeedsAFreeZone) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  // In the Extra Monster Zone the monster frees none of my five filled Main Monster Zones when it
  // is destroyed, so the Trap has no room to bring it back.
  Card monster = board.Place(me, LOCATION_EMZONE, kBreaker);
  board.Fill(me, LOCATION_MZONE, 5);
  board.ChangePosition(me, monster, POS_FACEUP_DEFENSE).NeverOffering(revival).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

}  // namespace

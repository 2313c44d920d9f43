#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kDecoy = 1498130, kXyz = 1828513, kCaller = 2511717, kField = 11102908,
                   kEquip = 12324546, kCopier = 15327215, kTuner = 16968936, kPair = 21007444,
                   kStrike = 23212990, kTrade = 27178262, kBreaker = 27782503, kPartner = 27821104,
                   kCounters = 27970830, kTwoWay = 28273805, kSynchro = 29981921;

const Plain kSamurai = {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}};
const Plain kShien = {.type = TYPE_EFFECT, .setcodes = {SET_SHIEN}};

// ---- The lasting card and its Bushido Counters

// One event gives 2, however many family monsters it holds, whoever summons them; a face-down
// summon and a summon of other monsters give none.
TEST(SixSamurai, TheCounterCardGainsTwoForEachSummonOfTheFamily) {
  Board board;
  Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  Group three = board.Fill(me, LOCATION_HAND, 3, kSamurai);
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(three, me); }).Resolve();
  EXPECT_EQ(counters.GetCounter(COUNTER_BUSHIDO), 2);
  Card theirs = board.Place(opponent, LOCATION_HAND, kSamurai);
  board.Do(opponent, [&](const Call&) { Duel::Summon(opponent, theirs); }).Resolve();
  EXPECT_EQ(counters.GetCounter(COUNTER_BUSHIDO), 4);
  Card facedown = board.Place(me, LOCATION_HAND, kSamurai);
  board.SummonByEffect(facedown, {.position = POS_FACEDOWN_DEFENSE}).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kShien)).Resolve();
  EXPECT_EQ(counters.GetCounter(COUNTER_BUSHIDO), 4);
}

// Counters on two copies pool; the opponent's never pay.
TEST(SixSamurai, TheCounterCardPaysFromAllOfItsPlayersCounters) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  Card theirs = board.Place(opponent, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  first.AddCounter(COUNTER_BUSHIDO, 1);
  theirs.AddCounter(COUNTER_BUSHIDO, 6);
  Card shien = board.Place(me, LOCATION_MZONE, kShien);
  EXPECT_FALSE(board.CanActivate(first, 0));
  second.AddCounter(COUNTER_BUSHIDO, 1);
  board.Activate(first, 0).Choose({shien}).Resolve();
  EXPECT_EQ(shien.GetAttack(), 1500);
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kCounters, 0)));
  EXPECT_EQ(first.GetCounter(COUNTER_BUSHIDO) + second.GetCounter(COUNTER_BUSHIDO), 0);
  board.EndTurn().Resolve();
  EXPECT_EQ(shien.GetAttack(), 1000);
}

TEST(SixSamurai, TheCounterCardRaisesNothingTurnedFaceDown) {
  Board board;
  Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  counters.AddCounter(COUNTER_BUSHIDO, 2);
  Card samurai = board.Place(me, LOCATION_MZONE, kSamurai);
  board.Activate(counters, 0)
      .Choose({samurai})
      .Meanwhile([&] { Duel::ChangePosition(samurai, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, samurai, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(samurai.GetAttack(), 1000);
}

// The 500 ATK goes to a face-up family or Shien Effect Monster on either field, not to a Normal
// one.
TEST(SixSamurai, TheCounterCardRaisesOnlyEffectMonsters) {
  for (auto [plain, offered] : {std::pair(kSamurai, true),
                                {Plain{.setcodes = {SET_SIX_SAMURAI}}, false},
                                {Plain{.type = TYPE_EFFECT}, false}}) {
    Board board;
    Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
    counters.AddCounter(COUNTER_BUSHIDO, 2);
    board.Place(opponent, LOCATION_MZONE, plain);
    EXPECT_EQ(board.CanActivate(counters, 0), offered);
  }
}

TEST(SixSamurai, TheCounterCardFetchesAndRevives) {
  Board board;
  Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  counters.AddCounter(COUNTER_BUSHIDO, 10);
  Card fetched = board.Place(me, LOCATION_GRAVE, kSamurai);
  Card deck = board.Place(me, LOCATION_DECK, kSamurai);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SIX_SAMURAI}});
  board.Activate(counters, 1).Offering({fetched, deck}).Choose({fetched}).Resolve();
  EXPECT_TRUE(fetched.IsLocation(LOCATION_HAND) && board.WasShown(fetched, opponent));
  Card shien = board.Place(me, LOCATION_GRAVE, kShien);
  board.Place(me, LOCATION_GRAVE, kSamurai);
  board.Fill(opponent, LOCATION_MZONE, 5);  // the room that counts is mine
  board.Activate(counters, 2).Offering({shien}).Choose({shien}).Resolve();
  EXPECT_TRUE(shien.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(counters.GetCounter(COUNTER_BUSHIDO), 0);
}

TEST(SixSamurai, TheCounterCardRevivesNothingWithoutRoom) {
  Board board;
  Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  counters.AddCounter(COUNTER_BUSHIDO, 6);
  board.Place(me, LOCATION_GRAVE, kShien);
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(counters, 2));
}

// ---- The strikes

TEST(SixSamurai, TheStrikeDestroysOrReturnsForOneCounter) {
  Board board;
  Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  counters.AddCounter(COUNTER_BUSHIDO, 2);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(board.Place(me, LOCATION_SZONE, kStrike))
      .Option(aux::Stringid(kStrike, 1))
      .Choose({monster})
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  board.Activate(board.Place(me, LOCATION_SZONE, kStrike)).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_EQ(counters.GetCounter(COUNTER_BUSHIDO), 0);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kStrike)));
}

// A target that went back to the hand or changed control is left alone; the counter stays spent.
TEST(SixSamurai, TheStrikeLeavesATargetThatChangedControl) {
  Board board;
  Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  counters.AddCounter(COUNTER_BUSHIDO, 1);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_SZONE, kStrike))
      .Option(aux::Stringid(kStrike, 1))
      .Choose({monster})
      .Meanwhile([&] { Duel::GetControl(monster, me); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(counters.GetCounter(COUNTER_BUSHIDO), 0);
}

// With two face-up family monsters it may do both; its Graveyard effect then waits for the next
// turn, and takes back a family monster unseen.
TEST(SixSamurai, TheTwoWayStrikeDoesBothBesideTwoFamilyMonsters) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 2, kSamurai);
  Card summoned = board.Place(me, LOCATION_GRAVE,
                              {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 2000});
  board.Place(me, LOCATION_HAND,
              {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 2100});
  Card turned = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(opponent, LOCATION_MZONE, {.attack = 2100});
  Card strike = board.Place(me, LOCATION_SZONE, kTwoWay);
  board.Activate(strike)
      .Option(aux::Stringid(kTwoWay, 4))
      .Offering({summoned})
      .Choose({summoned})
      .Offering({turned})
      .Choose({turned})
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE) && summoned.IsControler(me));
  EXPECT_TRUE(turned.IsPosition(POS_FACEDOWN_DEFENSE));
  Card returned = board.Place(me, LOCATION_GRAVE, kSamurai);
  EXPECT_FALSE(board.CanActivate(strike));
  // Once per turn by name: a second copy, with a monster left to turn face-down, waits too.
  board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTwoWay)));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(strike).Choose({returned}).Resolve();
  EXPECT_TRUE(strike.IsLocation(LOCATION_REMOVED) && returned.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(returned, opponent));
  // Its Graveyard effect too is once per turn, for every copy.
  Card copy = board.Place(me, LOCATION_GRAVE, kTwoWay);
  board.Place(me, LOCATION_GRAVE, kSamurai);
  EXPECT_FALSE(board.CanActivate(copy));
}

// With only the summon possible, that is all it offers.
TEST(SixSamurai, TheTwoWayStrikeOffersOnlyWhatItCanDo) {
  Board board;
  Card summoned = board.Place(me, LOCATION_HAND, kSamurai);
  board.Place(opponent, LOCATION_MZONE, {.attack = 2100});
  board.Activate(board.Place(me, LOCATION_SZONE, kTwoWay)).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
}

// ---- The spells that revive

// With one free zone it summons the one I pick; in the End Phase the pair goes and I take the ATK
// of those still on the field.
TEST(SixSamurai, ThePairReturnsForOneTurnAndCostsTheirAttack) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 3);
  Card a = board.Place(me, LOCATION_GRAVE,
                       {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1200});
  Card b = board.Place(me, LOCATION_GRAVE,
                       {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 700});
  board.Activate(board.Place(me, LOCATION_HAND, kPair))
      .Choose({a, b})
      .Meanwhile([&] { board.Place(me, LOCATION_MZONE); })
      .Choose({b})
      .Resolve();
  EXPECT_TRUE(b.IsLocation(LOCATION_MZONE) && b.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7300);
}

TEST(SixSamurai, ThePairCountsOnlyTheMonstersStillThere) {
  Board board;
  Card a = board.Place(me, LOCATION_GRAVE,
                       {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1200});
  Card b = board.Place(me, LOCATION_GRAVE,
                       {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 0});
  board.Activate(board.Place(me, LOCATION_HAND, kPair)).Choose({a, b}).Resolve();
  board.ChangePosition(me, a, POS_FACEDOWN_DEFENSE).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE) && a.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(SixSamurai, ThePairNeedsToSummonTwoAtOnce) {
  Board board;
  board.Fill(me, LOCATION_GRAVE, 2, kSamurai);
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  EXPECT_TRUE(board.CanActivate(pair));
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(pair));

  // Bound to one at a time after the activation, it summons neither.
  Board late;
  Group two = late.Fill(me, LOCATION_GRAVE, 2, kSamurai);
  late.Activate(late.Place(me, LOCATION_HAND, kPair))
      .Choose(two)
      .Meanwhile([&] { late.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE, LOCATION_NONE), 3);
}

// The Graveyard must hold a family monster before the cost; then the one sent may come back, and a
// monster from the opponent's Graveyard comes to my field.
TEST(SixSamurai, TheTradeSendsOneAndRevivesOneFromEitherGraveyard) {
  Board board;
  Card trade = board.Place(me, LOCATION_SZONE, kTrade);
  Card sent = board.Place(me, LOCATION_MZONE, kSamurai);
  EXPECT_FALSE(board.CanActivate(trade));
  Card theirs = board.Place(opponent, LOCATION_GRAVE, kSamurai);
  board.Activate(trade).Choose({sent}).Offering({sent, theirs}).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
}

// With no free zone only a monster in a Main Monster Zone pays.
TEST(SixSamurai, TheTradeWithoutRoomPaysOnlyFromAMainMonsterZone) {
  for (bool main : {true, false}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, 5);
    if (main) {
      board.Destroy(me, Duel::GetFieldCard(me, LOCATION_MZONE, 0)).Resolve();
      board.Place(me, LOCATION_MZONE, kSamurai, {.sequence = 0});
    } else {
      board.Place(me, LOCATION_MZONE, kSamurai, {.sequence = 5});
    }
    board.Place(me, LOCATION_GRAVE, kSamurai);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrade)), main);
  }
}

// The Deck card must match the target's current ATK exactly and bear another name; the target is
// destroyed in the End Phase, even when nothing came.
TEST(SixSamurai, ThePartnerCallsOneOfTheSameAttack) {
  Board board;
  Card target = board.Place(me, LOCATION_MZONE, kCaller);
  Card same = board.Place(me, LOCATION_DECK,
                          {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1400});
  board.Place(me, LOCATION_DECK, kCaller);
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1500});
  board.Activate(board.Place(me, LOCATION_HAND, kPartner))
      .Choose({target})
      .Offering({same})
      .Choose({same})
      .Resolve();
  EXPECT_TRUE(same.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(target.GetAttack(), 2900);  // beside another family monster now
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE) && same.IsLocation(LOCATION_MZONE));
}

TEST(SixSamurai, ThePartnerDoesNothingForATargetTurnedFaceDown) {
  Board board;
  Card target = board.Place(me, LOCATION_MZONE, kSamurai);
  Card same = board.Place(me, LOCATION_DECK, kSamurai);
  board.Activate(board.Place(me, LOCATION_HAND, kPartner))
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(same.IsLocation(LOCATION_DECK) && target.IsLocation(LOCATION_MZONE));
}

TEST(SixSamurai, ThePartnersTargetGoesEvenWhenNothingCame) {
  Board board;
  Card target = board.Place(me, LOCATION_MZONE, kSamurai);
  Card same = board.Place(me, LOCATION_DECK, kSamurai);
  board.Activate(board.Place(me, LOCATION_HAND, kPartner))
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoGrave(same, REASON_EFFECT); })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
}

// ---- The Field and Equip Spells

// Only in damage calculation, whichever player attacks.
TEST(SixSamurai, TheFieldWeakensWhatAttacksTheFamily) {
  for (Player attacking : {me, opponent}) {
    Board board({.turn_player = attacking});
    board.Place(me, LOCATION_FZONE, kField);
    Card attacker = board.Place(attacking, LOCATION_MZONE, {.attack = 1700});
    Card samurai =
        board.Place(attacking.Opponent(), LOCATION_MZONE,
                    {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1200});
    EXPECT_EQ(attacker.GetAttack(), 1700);
    board.Attack(attacker, samurai).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE) && samurai.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me) + Duel::GetLP(opponent), 16000);
  }
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1400});
  Card plain = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(attacker, plain).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
}

// The attacker, or the family monster it attacks, banished and put back at the start of damage
// calculation is a new card out of the battle: for the rest of that window the attacker, new or
// not, keeps its ATK.
TEST(SixSamurai, TheFieldWeakensNoAttackerOnceEitherCameBackANewCard) {
  for (bool attacker_moves : {true, false}) {
    SCOPED_TRACE(attacker_moves ? "the attacker moved" : "the family monster moved");
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1700});
    Card holder = board.Place(me, LOCATION_MZONE);
    Card samurai = board.Place(opponent, LOCATION_MZONE, kSamurai);
    Card moved = attacker_moves ? attacker : samurai;
    EXPECT_EQ(ReadOnceMovedAtDamageCalculation(board, attacker, samurai, holder, moved,
                                               [&] { return attacker.GetAttack(); }),
              1700);
  }
}

TEST(SixSamurai, TheEquipIsDestroyedInPlaceOfAnyFamilyMonster) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kSamurai);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(equip).Choose({theirs}).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1200);
  EXPECT_EQ(theirs.GetDefense(), 1200);
  board.Destroy(me, theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && equip.IsLocation(LOCATION_GRAVE));
}

// ---- The monsters

// Either monster with the replacement: a yes sends another face-up family monster in its place,
// which then has no replacement of its own; a no lets it go.
TEST(SixSamurai, TheReplacementDestroysAnotherFamilyMonsterInstead) {
  for (Passcode code : {kSynchro, kBreaker}) {
    Board board;
    Card guarded = board.Place(me, LOCATION_MZONE, code);
    Card other = board.Place(me, LOCATION_MZONE, kBreaker);
    board.Place(me, LOCATION_MZONE, kSamurai, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
    board.Destroy(opponent, guarded).By(me).Yes().Resolve();
    EXPECT_TRUE(guarded.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_GRAVE)) << code;
    board.Destroy(opponent, guarded).Resolve();
    EXPECT_TRUE(guarded.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card guarded = board.Place(me, LOCATION_MZONE, kBreaker);
  Card other = board.Place(me, LOCATION_MZONE, kSamurai);
  board.Destroy(opponent, guarded).By(me).No().Resolve();
  EXPECT_TRUE(guarded.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_MZONE));
}

TEST(SixSamurai, TheReplacementAlsoServesInBattle) {
  Board board({.turn_player = opponent});
  Card guarded = board.Place(me, LOCATION_MZONE, kBreaker);
  Card other = board.Place(me, LOCATION_MZONE, kSamurai);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, guarded).By(me).Yes().Resolve();
  EXPECT_TRUE(guarded.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_GRAVE));
}

// Only the opponent's card activations.
TEST(SixSamurai, TheSynchroNegatesTheOpponentsCardsOncePerTurn) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Activate(monster).NeverOffering(synchro).Resolve();
  Card trap = board.PlaceQuick(opponent);
  board.Activate(trap).Respond(synchro).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  board.Activate(board.PlaceQuick(opponent)).NeverOffering(synchro).Resolve();
  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kSynchro);
  own.Activate(own.PlaceQuick(me)).NeverOffering(mine).Resolve();
}

// The card whose activation it negates is destroyed only while it is still where it activated:
// sent to the hand, or banished and returned a new card, while the negation waits, it is spared.
TEST(SixSamurai, TheSynchroDestroysOnlyTheNegatedCardThatStayed) {
  struct Case {
    WhileItWaits meanwhile;
    Location ends_in;
    bool destroyed;
  };
  for (Case row : {Case{kLeftAlone, LOCATION_GRAVE, true},
                   {kSentToTheHand, LOCATION_HAND, false},
                   {kBanishedAndReturned, LOCATION_ONFIELD | LOCATION_GRAVE, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board({.turn_player = opponent});
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    board.Activate(trap).Respond(synchro).Meanwhile([&] { row.meanwhile.befalls(trap); }).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(trap.IsLocation(row.ends_in));
    EXPECT_EQ(trap.IsReason(REASON_DESTROY), row.destroyed);
  }
}

TEST(SixSamurai, TheSynchroIsMadeOfAWarriorTunerAndFamilyMonsters) {
  for (auto [plain, offered] :
       {std::pair(Plain{.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .level = 4}, true),
        {Plain{.type = TYPE_EFFECT, .level = 4}, false}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    board.Place(me, LOCATION_MZONE, kTuner);
    board.Place(me, LOCATION_MZONE, plain);
    EXPECT_EQ(board.CanSpecialSummon(synchro), offered);
  }
}

// At the start of the Damage Step, beside a family monster of another name.
TEST(SixSamurai, TheBreakerDestroysAFaceDownDefender) {
  struct Case {
    Position position;
    Passcode partner;
    bool destroyed;
  };
  for (auto [position, partner, destroyed] : {Case{POS_FACEDOWN_DEFENSE, kCaller, true},
                                              {POS_FACEUP_DEFENSE, kCaller, false},
                                              {POS_FACEDOWN_DEFENSE, kBreaker, false}}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
    board.Place(me, LOCATION_MZONE, partner);
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                                {.position = position});
    board.Attack(breaker, defender).Resolve();
    EXPECT_EQ(defender.IsLocation(LOCATION_GRAVE), destroyed) << position << " " << partner;
    if (destroyed) {
      EXPECT_EQ(Duel::GetLP(me), 8000);
    }
  }
}

TEST(SixSamurai, TheCallerBringsALowLevelFamilyMonsterAndGrowsBesideIt) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card low = board.Place(me, LOCATION_HAND,
                         {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .level = 4});
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .level = 5});
  board.Summon(caller).Trigger(caller).Offering({low}).Choose({low}).Resolve();
  EXPECT_EQ(caller.GetAttack(), 2900);
  board.Destroy(me, low).Resolve();
  EXPECT_EQ(caller.GetAttack(), 1400);
  board.Place(me, LOCATION_MZONE, kCaller);
  EXPECT_EQ(caller.GetAttack(), 1400);
  board.Place(opponent, LOCATION_MZONE, kSamurai);
  EXPECT_EQ(caller.GetAttack(), 1400);
}

// The opponent's Set Quick-Play Spell that targets `count` monsters on either field and destroys
// them.
Card TargetingSpell(Board& board, int count = 1) {
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_QUICKPLAY},
                           {.position = POS_FACEDOWN});
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([count](const Call& call) {
        Query any = Both(LOCATION_MZONE);
        if (call.IsProbe()) return step::CanTarget(call, any, count);
        step::Target(call.tp, HINTMSG_TARGET, any, count);
        return true;
      })
      .SetOperation(step::DestroyTargets)
      .Register();
  return spell;
}

// It takes over an effect aimed at exactly 1 other face-up family monster of its own player.
TEST(SixSamurai, TheDecoyTakesOverASingleTarget) {
  Board board({.turn_player = opponent});
  Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
  Card samurai = board.Place(me, LOCATION_MZONE, kSamurai);
  Card spell = TargetingSpell(board);
  board.Activate(spell).Choose({samurai}).Respond(decoy).Resolve();
  EXPECT_TRUE(decoy.IsLocation(LOCATION_GRAVE) && samurai.IsLocation(LOCATION_MZONE));
}

TEST(SixSamurai, TheDecoyTurnedFaceDownTakesNothingOver) {
  Board board({.turn_player = opponent});
  Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
  Card samurai = board.Place(me, LOCATION_MZONE, kSamurai);
  Card spell = TargetingSpell(board);
  board.Activate(spell)
      .Choose({samurai})
      .Respond(decoy)
      .Meanwhile([&] { Duel::ChangePosition(decoy, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(samurai.IsLocation(LOCATION_GRAVE) && decoy.IsLocation(LOCATION_MZONE));
}

TEST(SixSamurai, TheDecoyLeavesOtherTargets) {
  for (int which = 0; which < 3; ++which) {
    Board board({.turn_player = opponent});
    Card decoy = board.Place(me, LOCATION_MZONE, kDecoy);
    Card mine = board.Place(me, LOCATION_MZONE, kSamurai);
    Card other = board.Place(me, LOCATION_MZONE, kSamurai);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kSamurai);
    int count = which == 0 ? 2 : 1;
    Card spell = TargetingSpell(board, count);
    Group chosen = which == 0   ? Group::FromCards({mine, other})
                   : which == 1 ? Group::FromCards({decoy})
                                : Group::FromCards({theirs});
    board.Activate(spell).Choose(chosen).NeverOffering(decoy).Resolve();
  }
}

// Its own summon needs another family monster of another name, once per turn.
TEST(SixSamurai, TheTunerSummonsItselfBesideAnotherFamilyMonster) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  board.Place(me, LOCATION_MZONE, kTuner);
  EXPECT_FALSE(board.CanSpecialSummon(tuner));
  board.Place(me, LOCATION_MZONE, kSamurai);
  board.SpecialSummon(tuner).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kTuner)));
}

// From the field to the Graveyard it fetches a Six Strike card of any kind; from the hand, nothing.
TEST(SixSamurai, TheTunerFetchesASixStrikeCardFromTheField) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card strike = board.Place(me, LOCATION_GRAVE, kStrike);
  Card deck = board.Place(me, LOCATION_DECK, kTwoWay);
  board.Place(me, LOCATION_DECK, kSamurai);
  board.Destroy(opponent, tuner).Trigger(tuner).Offering({strike, deck}).Choose({strike}).Resolve();
  EXPECT_TRUE(strike.IsLocation(LOCATION_HAND) && board.WasShown(strike, opponent));
  Card in_hand = board.Place(me, LOCATION_HAND, kTuner);
  board.SendToGrave(me, in_hand).NeverOffering(in_hand).Resolve();
  // Once per turn: a second copy that leaves the field that turn fetches nothing.
  Card second = board.Place(me, LOCATION_MZONE, kTuner);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// As Synchro material of a family Synchro Monster it weakens the opponent's monsters.
TEST(SixSamurai, TheTunerLendsItsSynchroMonsterAWeakening) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card other = board.Place(me, LOCATION_MZONE,
                           {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .level = 4});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1800});
  board.SpecialSummon(synchro).Choose({tuner, other}).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1300);
  EXPECT_EQ(mine.GetAttack(), 1800);
  EXPECT_TRUE(synchro.HasFlagEffect(kTuner));
  // A second copy, for a second Synchro Monster in the turn, lends nothing.
  Card again = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card copy = board.Place(me, LOCATION_MZONE, kTuner);
  Card more = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .level = 4});
  board.SpecialSummon(again).Choose({copy, more}).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1300);
  EXPECT_FALSE(again.HasFlagEffect(kTuner));
}

// In the hand it answers its own player's summon of a Secret Six Samurai monster, once per turn.
TEST(SixSamurai, TheCopierJoinsASecretSixSamuraiSummon) {
  Board board;
  Card copier = board.Place(me, LOCATION_HAND, kCopier);
  Card second = board.Place(me, LOCATION_HAND, kCopier);
  Card secret =
      board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_SECRET_SIX_SAMURAI}});
  board.Summon(secret).Trigger(copier).Resolve();
  EXPECT_TRUE(copier.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_HAND));
  board
      .SummonByEffect(board.Place(me, LOCATION_HAND,
                                  {.type = TYPE_EFFECT, .setcodes = {SET_SECRET_SIX_SAMURAI}}))
      .NeverOffering(second)
      .Resolve();

  Board theirs({.turn_player = opponent});
  Card waiting = theirs.Place(me, LOCATION_HAND, kCopier);
  theirs
      .SummonByEffect(theirs.Place(opponent, LOCATION_HAND,
                                   {.type = TYPE_EFFECT, .setcodes = {SET_SECRET_SIX_SAMURAI}}))
      .NeverOffering(waiting)
      .Resolve();
  Board plain;
  Card mine = plain.Place(me, LOCATION_HAND, kCopier);
  plain.SummonByEffect(plain.Place(me, LOCATION_HAND, kSamurai)).NeverOffering(mine).Resolve();
}

TEST(SixSamurai, TheCopierTakesOnABanishedMonstersStatistics) {
  Board board;
  Card copier = board.Place(me, LOCATION_MZONE, kCopier);
  Card copied = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_EFFECT,
                             .setcodes = {SET_SIX_SAMURAI},
                             .attribute = ATTRIBUTE_WIND,
                             .level = 4,
                             .attack = 1900,
                             .defense = 300});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .level = 5});
  board.Activate(copier).Offering({copied}).Choose({copied}).Resolve();
  EXPECT_TRUE(copied.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(copier.GetLevel(), 4);
  EXPECT_TRUE(copier.IsAttribute(ATTRIBUTE_WIND));
  EXPECT_EQ(copier.GetAttack(), 1900);
  EXPECT_EQ(copier.GetDefense(), 300);
  board.EndTurn().Resolve();
  EXPECT_EQ(copier.GetAttack(), 1200);
}

// Below 2000 only; the new base ATK lasts the turn.
TEST(SixSamurai, TheXyzRaisesAWeakFamilyMonstersBaseAttack) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card detached = board.Attach(xyz);
  board.Attach(xyz);
  Card weak = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1999});
  Card strong = board.Place(me, LOCATION_MZONE,
                            {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 2000});
  board.Place(opponent, LOCATION_MZONE,
              {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1000});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(xyz).Choose({detached}).Offering({weak}).Choose({weak}).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
  EXPECT_EQ(weak.GetBaseAttack(), 2000);
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  // Once per turn, with a material and a weak target left for a second use.
  strong.UpdateAttack(-500);
  EXPECT_FALSE(board.CanActivate(xyz));
  board.EndTurn().Resolve();
  EXPECT_EQ(weak.GetAttack(), 1999);
  EXPECT_TRUE(board.CanActivate(xyz));
}

// In the Damage Step too.
TEST(SixSamurai, TheXyzRaisesInTheDamageStep) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  Card weak = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT, .setcodes = {SET_SIX_SAMURAI}, .attack = 1500});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(weak, defender)
      .RespondWhen([] { return Duel::IsDamageStep(); }, xyz)
      .Choose({weak})
      .Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE) && weak.IsLocation(LOCATION_MZONE));
}

}  // namespace

// Banished and returned while its ATK link waits, the counter card is a new card, but that link
// never reads the card itself: the target still gains 500.
TEST(SixSamurai, TheCounterCardsBoostDoesNotHangOnTheCardItself) {
  Board board;
  Card counters = board.Place(me, LOCATION_SZONE, kCounters, {.position = POS_FACEUP});
  counters.AddCounter(COUNTER_BUSHIDO, 2);
  Card shien = board.Place(me, LOCATION_MZONE, kShien);
  board.Activate(counters, 0)
      .Choose({shien})
      .Meanwhile([&] { BanishAndReturn(counters); })
      .Resolve();
  EXPECT_TRUE(counters.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(shien.GetAttack(), 1500);
}

/*
 * Plays out short duels for a family of WATER cards and checks Levels, ATK, Life Points and card
 * locations against numbers worked out by hand. As a rule a case places the card under test
 * together with near misses, starts an action, scripts the answers on the returned Play and ends
 * it with Resolve. Offering fixes the exact pool, and NeverOffering shows that an effect stayed
 * silent. Limits per turn live in the Board, so checks of a second copy run on the same one,
 * whereas a new condition often gets a fresh Board.
 */
#include "board.h"

namespace {

constexpr Passcode kBattler = 282886, kEquip = 19596712, kRaiser = 21767650,
                   kAbyssSeeker = 21954587, kFetcher = 22076135, kSeeker = 22446869,
                   kLink = 23545031, kCaller = 23899727, kTrader = 28577986;

// WATER and Fish but outside the Mermail set: good enough to pay a WATER cost, yet a near miss
// wherever a Mermail is asked for.
const Plain kWater = {.attribute = ATTRIBUTE_WATER, .race = RACE_FISH};
// The level has no default because many of the limits under test are about Levels.
Plain Mermail(int level) {
  return {
      .setcodes = {SET_MERMAIL}, .attribute = ATTRIBUTE_WATER, .race = RACE_AQUA, .level = level};
}

// The equip gives 800 ATK, and negates one Trap effect of the opponent's from the Spell & Trap
// Zone, then leaves; the player's own Trap is let be.
TEST(Mermail, TheEquipNegatesOneOpposingTrapAndLeaves) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  // The Mermail is the opponent's, which shows that the equip may go to either side of the field.
  // Its 1000 ATK plus 800 gives the 1800 checked below.
  Card monster = board.Place(opponent, LOCATION_MZONE, Mermail(4));
  board.Activate(equip).Choose({monster}).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1800);

  // My Trap gains me 100 Life Points, so 8000 becoming 8100 proves that it was not negated. The
  // equip must still be on the field, ready for the later steps.
  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  board.Do(opponent, [](const Call&) {}).Respond(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
  EXPECT_TRUE(equip.IsLocation(LOCATION_SZONE));
  // A Trap effect used from the Graveyard is let be.
  Card grave = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Quick(grave, LOCATION_GRAVE).Does(action::Recover(100)).Register();
  board.Do(me, [](const Call&) {}).Respond(grave).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(equip.IsLocation(LOCATION_SZONE));

  // Two opposing Traps are used in one chain, each worth 100. From 8100, no negation would give
  // 8300 and two would leave 8100; the expected 8200 means that just one was stopped.
  Card first = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Do(me, [](const Call&) {}).Respond(first).Respond(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  // The bonus goes with the equip, and the monster falls back from 1800 to 1000.
  EXPECT_EQ(monster.GetAttack(), 1000);
}

// Two near misses are tried one on top of the other: a face-up WATER monster outside the set, then
// a Mermail that is face-down. Neither makes the equip usable.
TEST(Mermail, TheEquipTakesOnlyAMermailMonster) {
  Board board;
  board.Place(me, LOCATION_MZONE, kWater);
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  EXPECT_FALSE(board.CanActivate(equip));
  board.Place(opponent, LOCATION_MZONE, Mermail(4), {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(equip));
}

// The option chosen at activation gives 1 or 2 Levels to each face-up Mermail monster with a Level
// at resolution, one that arrives meanwhile included.
TEST(Mermail, TheRaiserRaisesEveryMermailLevel) {
  // Option 0 stands for one Level and option 1 for two, so the expected value is the starting
  // Level plus 1 plus the option: 3 becomes 4 or 5, and the late 2 becomes 3 or 4.
  for (int option : {0, 1}) {
    Board board;
    Card raiser = board.Place(me, LOCATION_GRAVE, kRaiser);
    Card first = board.Place(me, LOCATION_MZONE, Mermail(3));
    Card other = board.Place(me, LOCATION_MZONE, kWater);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Mermail(3));
    Card late = board.Place(me, LOCATION_HAND, Mermail(2));
    board.Activate(raiser)
        .Option(option)
        .Meanwhile([&] { Duel::SpecialSummon(late, me); })
        .Resolve();
    EXPECT_TRUE(raiser.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(first.GetLevel(), 4 + option);
    EXPECT_EQ(late.GetLevel(), 3 + option);
    // The WATER monster outside the set and the opponent's Mermail keep their Levels.
    EXPECT_EQ(other.GetLevel(), 4);
    EXPECT_EQ(theirs.GetLevel(), 3);
    // The raise is not tied to the turn, so it must outlast the end of it.
    board.EndTurn().Resolve();
    EXPECT_EQ(first.GetLevel(), 4 + option);
  }
  // Each monster here fails for one reason: not a Mermail, face-down, or the opponent's. With no
  // monster to raise, the effect cannot be activated at all.
  Board board;
  board.Place(me, LOCATION_MZONE, kWater);
  board.Place(me, LOCATION_MZONE, Mermail(3), {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, Mermail(3));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kRaiser)));
}

TEST(Mermail, TheSeekersSummonThemselvesForWaterDiscards) {
  struct Row {
    Passcode seeker;
    int discards;
  };
  // The two seekers differ in price alone, two WATER discards against one, so one body serves both
  // rows.
  for (Row row : {Row{kAbyssSeeker, 2}, Row{kSeeker, 1}}) {
    Board board;
    Card seeker = board.Place(me, LOCATION_HAND, row.seeker);
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
    // Starts one card short of the price: one WATER card for the first row, none for the second.
    // The FIRE card in the hand must not make up the difference.
    Group water = board.Fill(me, LOCATION_HAND, row.discards - 1, kWater);
    EXPECT_FALSE(board.CanActivate(seeker, 0)) << row.seeker;
    // This card completes the price, and the group then holds exactly what will be discarded.
    water.Merge(board.Place(me, LOCATION_HAND, kWater));
    board.Activate(seeker, 0).Choose(water).Resolve();
    EXPECT_TRUE(seeker.IsLocation(LOCATION_MZONE)) << row.seeker;
    // The Graveyard count equals the price, so nothing beyond the chosen cards, such as the FIRE
    // card, was discarded.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), row.discards);
  }
}

// Each search answers only the summon by the card's own effect, and finds only what its filter
// asks.
TEST(Mermail, TheSeekersSearchOnlyAfterTheirOwnSummon) {
  Board board;
  Card seeker = board.Place(me, LOCATION_HAND, kAbyssSeeker);
  Group water = board.Fill(me, LOCATION_HAND, 2, kWater);
  Card abyss = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_ABYSS}});
  // It has the right set but is not a Spell or Trap, so it must be missing from the offer.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_ABYSS}});
  board.Activate(seeker, 0)
      .Choose(water)
      .Trigger(seeker)
      .Offering({abyss})
      .Choose({abyss})
      .Resolve();
  EXPECT_TRUE(abyss.IsLocation(LOCATION_HAND));

  Card other = board.Place(me, LOCATION_HAND, kAbyssSeeker);
  // A card that the search could find is put in the Deck, so this seeker is not silent for want of
  // one. It was summoned by another effect and not by its own.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ABYSS}});
  board.SummonByEffect(other).NeverOffering(other).Resolve();

  Card small = board.Place(me, LOCATION_DECK, Mermail(4));
  // One Level above the limit, it must be missing from the offer, while the Level 4 one is the
  // whole of it.
  board.Place(me, LOCATION_DECK, Mermail(5));
  Card first = board.Place(me, LOCATION_HAND, kSeeker);
  Card second = board.Place(me, LOCATION_HAND, kSeeker);
  Card cost = board.Place(me, LOCATION_HAND, kWater);
  board.Activate(first, 0)
      .Choose({cost})
      .Trigger(first)
      .Offering({small})
      .Choose({small})
      .Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, Mermail(3));
  // The Mermail that the first search fetched now pays for the second copy. That copy still
  // reaches the field, so its summon is allowed again in the same turn, but its search is not,
  // though the Deck holds a Level 3 Mermail.
  board.Activate(second, 0).Choose({small}).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(Mermail, TheAbyssSeekerTributesAWaterAttackerForASecondAttack) {
  Board board;
  Card seeker = board.Place(me, LOCATION_MZONE, kAbyssSeeker);
  board.Place(me, LOCATION_MZONE, kWater, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  // The WATER monster is in Defense Position and the one in Attack Position is FIRE, so neither
  // can be the Tribute. The seeker cannot pay with itself either.
  EXPECT_FALSE(board.CanActivate(seeker, 2));
  Card attacker = board.Place(me, LOCATION_MZONE, kWater);
  // This second WATER attacker remains after the first is tributed, so the refusal that follows is
  // not for lack of a Tribute.
  board.Place(me, LOCATION_MZONE, kWater);
  board.Activate(seeker, 2).Choose({attacker}).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(seeker, 2));
  // Two direct attacks take the opponent from 8000 to 3000, which is 2500 for each. The last check
  // then rules out a third.
  board.Attack(seeker).Resolve();
  board.Attack(seeker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 3000);
  EXPECT_FALSE(board.CanAttack(seeker));

  // Gone and back meanwhile, it is another card and gains nothing.
  Board gone;
  Card other = gone.Place(me, LOCATION_MZONE, kAbyssSeeker);
  Card tribute = gone.Place(me, LOCATION_MZONE, kWater);
  // The seeker leaves and returns between the Tribute and the resolution. Counting the extra
  // attack effects on it gives a direct answer without playing a battle.
  gone.Activate(other, 2)
      .Choose({tribute})
      .Meanwhile([&] {
        Duel::Remove(other, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(other);
      })
      .Resolve();
  EXPECT_EQ(other.GetEffectCount(EFFECT_EXTRA_ATTACK), 0);

  // Nor once turned face-down, flipped since or not.
  Board hidden;
  Card set = hidden.Place(me, LOCATION_MZONE, kAbyssSeeker);
  Card paid = hidden.Place(me, LOCATION_MZONE, kWater);
  hidden.Activate(set, 2)
      .Choose({paid})
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // It is turned face-up again before the count, which shows that the effect is not merely dormant
  // while the card is face-down.
  hidden.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(set.GetEffectCount(EFFECT_EXTRA_ATTACK), 0);
}

TEST(Mermail, TheFetcherTakesBackALowWaterMonsterOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kFetcher);
  Card second = board.Place(me, LOCATION_HAND, kFetcher);
  Card cost = board.Place(me, LOCATION_HAND, kWater);
  // A second WATER card is left in the hand after the first is discarded, so the second copy later
  // has a cost to pay with.
  board.Place(me, LOCATION_HAND, kWater);
  // The offer must hold this card alone: one of the others is a Level too high and the other has
  // the wrong Attribute. The discarded WATER card lies in the Graveyard too and does not qualify.
  Card low = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .level = 3});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND, .level = 3});
  // The watcher answers an effect that targets and gives the opponent 100 Life Points for it. The
  // 8100 checked below therefore proves that the card to take back was targeted.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(first)
      .Trigger(first)
      .Choose({cost})
      .Offering({low})
      .Choose({low})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(low, opponent));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // A fresh low WATER monster gives the second copy a legal target, so only the limit by name can
  // silence it.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .level = 2});
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Monsters it points to gain 500 on either side; it searches only in the opponent's turn.
TEST(Mermail, TheLinkStrengthensWhatItPointsToAndSearchesInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  // The Link sits in the first Extra Monster Zone, which points to the monster in column 0 but not
  // to the one in column 4. The first rises from 1000 to 1500 in both values, the other stays at
  // 1000, and the Link's own 1300 is not raised.
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card pointed = board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  Card aside = board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  EXPECT_EQ(pointed.GetAttack(), 1500);
  EXPECT_EQ(pointed.GetDefense(), 1500);
  EXPECT_EQ(aside.GetAttack(), 1000);
  EXPECT_EQ(link.GetAttack(), 1300);

  // A Spell pays the cost, so the discard need not be a monster or a WATER card.
  Card cost = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Card wanted = board.Place(me, LOCATION_DECK, Mermail(4));
  // It is in the set but is a Spell, and so must be missing from the offer.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_MERMAIL}});
  board.Do(opponent, [](const Call&) {})
      .Respond(link)
      .Choose({cost})
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
  // There is a Mermail to find again and a card in the hand to discard, so the refusal comes from
  // the use already spent in this turn.
  board.Place(me, LOCATION_DECK, Mermail(4));
  EXPECT_FALSE(board.CanActivate(link, 0));
  board.EndTurn().Resolve();
  board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 1});
  EXPECT_FALSE(board.CanActivate(link, 0));
}

// Destroyed by the opponent's effect it sends a WATER card from the Deck and revives a WATER
// monster in Defense Position; destroyed by its own player's effect it does nothing.
TEST(Mermail, TheLinkRevivesAWaterMonsterWhenTheOpponentDestroysIt) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card sent = board.Place(me, LOCATION_DECK, kWater);
  // The FIRE monster must not be offered as the card to send.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
  Card revived = board.Place(me, LOCATION_GRAVE, kWater);
  // The destruction comes in the middle of the opponent's effect, which goes on after it.
  board
      .Do(opponent,
          [link](const Call&) {
            Duel::Destroy(link, REASON_EFFECT);
            Duel::Recover(opponent, 100, REASON_EFFECT);
          })
      .Trigger(link)
      .Offering({sent})
      .Choose({sent})
      .Choose({revived})
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(revived.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));

  Card own = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 1});
  // The Deck again holds a WATER card to send, and one sent earlier lies in the Graveyard, so cost
  // and target are both at hand.
  board.Place(me, LOCATION_DECK, kWater);
  board.Destroy(me, own).NeverOffering(own).Resolve();
}

// The opponent's attacker, which I own, is destroyed by the same battle and goes to my Graveyard:
// it was still the opponent's attacking monster that destroyed the Link.
TEST(Mermail, TheLinkAnswersAnAttackerThatTheSameBattleDestroyed) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  // With 1300 ATK the attacker equals the Link, so the battle destroys both. Its owner is me, and
  // it therefore lands in my Graveyard, where it no longer counts as the opponent's by the time
  // the trigger looks at it.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1300}, {.owner = me});
  Card sent = board.Place(me, LOCATION_DECK, kWater);
  Card revived = board.Place(me, LOCATION_GRAVE, kWater);
  board.Attack(attacker, link).Trigger(link).Choose({sent}).Choose({revived}).Resolve();
  // This is the condition the case is about, so the test stops here if it does not hold.
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE) && attacker.IsControler(me));
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
}

// The WATER monster that the cost sent from the Deck may itself be the one revived, though one must
// already lie in the Graveyard for the trigger to be offered.
TEST(Mermail, TheLinkMayReviveTheMonsterItsCostSent) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card sent = board.Place(me, LOCATION_DECK, kWater);
  Card buried = board.Place(me, LOCATION_GRAVE, kWater);
  // The same card is chosen twice in a row: first in the Deck as the cost, then in the Graveyard
  // as the monster to revive.
  board.Destroy(opponent, link).By(me).Trigger(link).Choose({sent}).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_MZONE) && sent.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE));
}

// Taken by the opponent and then destroyed by the opponent's effect, the Link was not mine when it
// was destroyed, and revives nothing.
TEST(Mermail, TheLinkTakenByTheOpponentRevivesNothing) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.position = POS_FACEUP_ATTACK});
  // With a WATER card in the Deck and a WATER monster in the Graveyard, cost and target are both
  // there. Who controlled the Link is what makes the difference.
  board.Place(me, LOCATION_DECK, kWater);
  Card revived = board.Place(me, LOCATION_GRAVE, kWater);
  board.Do(opponent, [link](const Call&) { Duel::GetControl(link, opponent); }).Resolve();
  ASSERT_TRUE(link.IsControler(opponent));
  board.Destroy(opponent, link).NeverOffering(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
}

TEST(Mermail, TheLinkTakesTwoAquaFishOrSeaSerpentMonsters) {
  // One material stays Fish while the other changes, so each row tests a single Race. The first
  // row is spelled out as a std::pair to give the braced rows after it a type.
  for (auto [race, summonable] : {std::pair(RACE_AQUA, true),
                                  {RACE_SEASERPENT, true},
                                  {RACE_FISH, true},
                                  {RACE_PLANT, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
    board.Place(me, LOCATION_MZONE, {.race = race});
    EXPECT_EQ(board.CanSpecialSummon(link), summonable) << race;
  }
}

TEST(Mermail, TheLinkRevivesOnlyOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 0});
  Card second = board.Place(me, LOCATION_EMZONE, kLink, {.sequence = 1});
  // Two WATER cards in the Deck and two WATER monsters in the Graveyard leave enough of each for
  // the second Link after the first has taken its share.
  board.Fill(me, LOCATION_DECK, 2, kWater);
  Card revived = board.Place(me, LOCATION_GRAVE, kWater);
  board.Place(me, LOCATION_GRAVE, kWater);
  board.Destroy(opponent, first).By(me).Trigger(first).ChooseAny().Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

TEST(Mermail, TheLinkRevivesOnlyWhenTheOpponentsAttackerDestroysIt) {
  // In both passes the Link falls to the same 3000 ATK monster; the side that attacks is what
  // changes. When my own Link attacks into it, the opponent's monster did not attack, and the
  // trigger must stay away.
  for (bool attacked : {true, false}) {
    Board board({.turn_player = attacked ? opponent : me});
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.position = POS_FACEUP_ATTACK});
    Card big = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Place(me, LOCATION_DECK, kWater);
    Card revived = board.Place(me, LOCATION_GRAVE, kWater);
    if (attacked) {
      board.Attack(big, link).By(me).Trigger(link).ChooseAny().Choose({revived}).Resolve();
      EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
    } else {
      board.Attack(link, big).NeverOffering(link).Resolve();
      EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(Mermail, TheCallerSummonsAnotherMermailWhenDestroyedOnTheField) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  // A second caller in the Deck must be missing from the offer, as must the WATER monster outside
  // the set.
  board.Place(me, LOCATION_DECK, kCaller);
  Card other = board.Place(me, LOCATION_DECK, Mermail(4));
  board.Place(me, LOCATION_DECK, kWater);
  board.Destroy(opponent, caller)
      .By(me)
      .Trigger(caller)
      .Offering({other})
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  Card again = board.Place(me, LOCATION_MZONE, kCaller);
  // The Deck is given a Mermail to call, so the second caller is kept silent by the turn limit.
  board.Place(me, LOCATION_DECK, Mermail(3));
  board.Destroy(opponent, again).NeverOffering(again).Resolve();

  Card defender = board.Place(me, LOCATION_MZONE, kCaller);
  Card next = board.Place(me, LOCATION_DECK, Mermail(3));
  // Ending the turn renews the limit and gives the opponent the turn in which to attack. The
  // trigger has now been shown for destruction by battle as well as by effect.
  board.EndTurn().Resolve();
  Card big = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(big, defender).By(me).Trigger(defender).Choose({next}).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));

  // Destroyed in the hand, the caller never was on the field. The fresh board has no use spent, so
  // the place is what counts.
  Board hand;
  Card held = hand.Place(me, LOCATION_HAND, kCaller);
  hand.Place(me, LOCATION_DECK, Mermail(4));
  hand.Destroy(opponent, held).NeverOffering(held).Resolve();
}

TEST(Mermail, TheBattlerCallsAMermailInDefenseAfterABattleWin) {
  Board board;
  Card battler = board.Place(me, LOCATION_MZONE, kBattler);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card cost = board.Place(me, LOCATION_HAND, kWater);
  Card called = board.Place(me, LOCATION_DECK, Mermail(4));
  board.Attack(battler, victim).Trigger(battler).Choose({cost}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
  // The second battler also wins its battle and has both a card to discard and a Mermail to call,
  // so its silence shows a limit by name.
  Card second = board.Place(me, LOCATION_MZONE, kBattler);
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Place(me, LOCATION_HAND, kWater);
  board.Place(me, LOCATION_DECK, Mermail(4));
  board.Attack(second, other).NeverOffering(second).Resolve();
}

// A Level 7 target lets Level 4 or lower Mermail monsters whose Levels total at most 7 come out;
// the target goes to the Graveyard afterwards.
TEST(Mermail, TheTraderSummonsLevelsUpToItsTargetsLevel) {
  Board board;
  Card trader = board.Place(me, LOCATION_MZONE, kTrader);
  // The opponent's full field must not count against the room on mine, just as the rule placed on
  // them must not hold me to one summon.
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Affect(opponent, CARD_BLUEEYES_SPIRIT);  // the opponent's rule binds only the opponent
  Card four = board.Place(me, LOCATION_DECK, Mermail(4));
  Card three = board.Place(me, LOCATION_DECK, Mermail(3));
  Card two = board.Place(me, LOCATION_DECK, Mermail(2));
  board.Place(me, LOCATION_DECK, Mermail(5));
  // The trader is its own target, with Level 7. Levels 4 and 3 use up the total exactly, so the
  // Level 2 one has to stay in the Deck; Level 5 is over the limit for a single card.
  board.Activate(trader).Choose({trader}).Choose({four, three}).Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(three.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(two.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(trader.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kTrader)));
}

// The large pool: forty Mermail monsters of Levels 1 to 5 in the Deck, with room for five.
TEST(Mermail, TheTraderSummonsFromAFullDeck) {
  Board board;
  Card trader = board.Place(me, LOCATION_MZONE, kTrader);
  Group deck;
  // Levels run 1 to 5 over and over, eight cards of each, which leaves 32 that are low enough to
  // be summoned. Choosing among so many cards with a limit on their total must still work.
  for (int i = 0; i < 40; ++i) deck.AddCard(board.Place(me, LOCATION_DECK, Mermail(1 + i % 5)));
  // Index i has Level 1 + i % 5, so 3 gives Level 4, 6 gives Level 2 and 10 gives Level 1.
  // Together they make the full 7.
  Card four = deck[3], two = deck[6], one = deck[10];
  board.Activate(trader).Choose({trader}).Choose({four, two, one}).Resolve();
  // Three monsters remain because the trader, its own target, has gone to the Graveyard.
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE)), 3);
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE) && two.IsLocation(LOCATION_MZONE) &&
              one.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trader.IsLocation(LOCATION_GRAVE));
}

TEST(Mermail, TheTraderSummonsOneUnderTheSpiritAndReadsTheLevelAtResolution) {
  Board board;
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card trader = board.Place(me, LOCATION_MZONE, kTrader);
  Card target = board.Place(me, LOCATION_MZONE, Mermail(1));
  Card two = board.Place(me, LOCATION_DECK, Mermail(2));
  // The target has Level 1 at activation, so this is the one card that fits then and makes the
  // activation possible.
  board.Place(me, LOCATION_DECK, Mermail(1));
  // The target goes from Level 1 to 2 before resolution. Choosing the Level 2 Mermail works only
  // if the Level is read at that point and not remembered from activation.
  board.Activate(trader)
      .Choose({target})
      .Meanwhile([&] { target.UpdateLevel(1, RESET_EVENT | RESETS_STANDARD); })
      .Choose({two})
      .Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  // The target is what goes to the Graveyard, so the trader stays when it has targeted another
  // monster.
  EXPECT_TRUE(trader.IsLocation(LOCATION_MZONE));
}

// The Battler's, the Caller's and the Trader's summons from the Deck are declared for no player:
// here the mermails are the opponent's.
TEST(Mermail, TheSummonsFromTheDeckAreDeclaredForNoPlayer) {
  {
    // The battler belongs to the opponent, who needs the turn to attack. The expected PLAYER_0 is
    // therefore not the player using the effect.
    Board board({.turn_player = opponent});
    Card battler = board.Place(opponent, LOCATION_MZONE, kBattler);
    Card victim = board.Place(me, LOCATION_MZONE, {.attack = 500});
    Card cost = board.Place(opponent, LOCATION_HAND, kWater);
    board.Place(opponent, LOCATION_DECK, Mermail(4));
    board.Attack(battler, victim)
        .Trigger(battler)
        .Choose({cost})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board;
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    board.Place(opponent, LOCATION_DECK, Mermail(4));
    board.Destroy(me, caller)
        .By(opponent)
        .Trigger(caller)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card trader = board.Place(opponent, LOCATION_MZONE, kTrader);
    board.Place(opponent, LOCATION_DECK, Mermail(3));
    // Just one summon is declared even though the trader may bring out several, because the number
    // is settled at resolution.
    board.Activate(trader)
        .Choose({trader})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

}  // namespace

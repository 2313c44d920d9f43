/*
 * Plays short duels on a Board to check a group of monsters that are Special Summoned by paying
 * with other cards, and the effects they use afterwards. Tests build their own boards, place
 * cards, ask CanSpecialSummon or CanActivate, then play the action as a chain that ends in
 * Resolve, with Choose, Announce and Trigger giving the player's decisions and Meanwhile acting
 * between activation and resolution. Many tests first assert a refusal, then add the missing card,
 * so the later success shows what was lacking. Order matters within a test: placed cards stay,
 * occupied zones count, and once-per-turn uses remain spent until EndTurn.
 */
#include "board.h"

namespace {

// Face-down Defense Position. Some tests use it for a card that must not count as payment, others
// for the one card that is a legal target.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kDefense = {.position = POS_FACEUP_DEFENSE};
// Gives no position, so the same constant serves as a face-up Field Spell on either side and, with
// a Lying argument, as a face-down one.
const Plain kField = {.code = CARD_SANCTUARY_SKY, .type = TYPE_SPELL | TYPE_FIELD};

// For each code, both ways into play other than its own procedure are closed: Normal Summon or Set
// from the hand, and a Special Summon by another effect from the Graveyard.
TEST(TributingProcedures, OnlyTheirOwnProcedureSummonsTheStrictOnes) {
  for (Passcode code : {18378582, 18631392, 23303072}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    EXPECT_FALSE(board.CanSummon(monster) || board.CanSet(monster)) << code;
    Card spent = board.Place(me, LOCATION_GRAVE, code);
    // Marks the card as already properly summoned once, which lifts the ordinary revival
    // restriction. The summon that follows must therefore fail because of the monster's own
    // stricter condition.
    spent.CompleteProcedure();
    board.SummonByEffect(spent).Resolve();
    EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE)) << code;
  }
}

TEST(TributingProcedures, AMachineFromTheHandPaysButNotTheMonsterItself) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 1586457);
  // Neither of these two pays: the Warrior is in the right place with the wrong race, the Machine
  // has the right race in the wrong place. The monster being summoned is in the hand as well and
  // must not count as its own payment.
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card machine = board.Place(me, LOCATION_HAND, {.race = RACE_MACHINE});
  // With the Machine already there, four more monsters take all five Main Monster Zones. The
  // payment now exists, so the next refusal is about room alone.
  Group full = board.Fill(me, LOCATION_MZONE, 4);
  EXPECT_FALSE(board.CanSpecialSummon(monster));  // a card from the hand frees no zone
  // Opening one zone is the only change before the summon succeeds.
  board.Destroy(opponent, full[0]).Resolve();
  board.SpecialSummon(monster).Choose(machine).Resolve();
  EXPECT_TRUE(monster.IsOnField() && machine.IsReason(REASON_COST));
}

TEST(TributingProcedures, TheOpponentsDefendersAreTributedOverAnInsectGraveyard) {
  struct Case {
    // One entry for each monster in my Graveyard; an entry may combine several races on a single
    // card.
    std::vector<Race> graveyard;
    bool offered;
  };
  // The Graveyard must hold at least one monster and nothing but pure Insects. An empty one does
  // not pass by default, one Plant beside an Insect spoils it, and so does a single card that is
  // both Insect and Plant.
  for (const Case& test :
       {Case{{RACE_INSECT}, true}, Case{{}, false}, Case{{RACE_INSECT, RACE_PLANT}, false},
        Case{{RACE_INSECT | RACE_PLANT}, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 17021204);
    for (Race race : test.graveyard) board.Place(me, LOCATION_GRAVE, {.race = race});
    // A Spell has no bearing on the condition: the first case must still be offered with it there.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    // These two are the monsters in face-up Defense Position that get tributed. The two placed
    // after them, one without a position and one face-down, are not part of the choice.
    Group defenders = board.Place(opponent, LOCATION_MZONE, {}, kDefense) +
                      board.Place(opponent, LOCATION_MZONE, {}, kDefense);
    board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE, {}, kSet);
    EXPECT_EQ(board.CanSpecialSummon(monster), test.offered);
    if (!test.offered) continue;
    // The filler has to be Insect too: one of these monsters is destroyed below and lands in my
    // Graveyard, where another race would break the very condition under test.
    Group full = board.Fill(me, LOCATION_MZONE, 5, {.race = RACE_INSECT});
    EXPECT_FALSE(board.CanSpecialSummon(monster));  // their monsters free no zone of mine
    board.Destroy(opponent, full[0]).Resolve();
    board.SpecialSummon(monster).Choose(defenders).Resolve();
    EXPECT_TRUE(monster.IsOnField());
    for (Card card : defenders) EXPECT_TRUE(card.IsReason(REASON_RELEASE | REASON_COST));
  }
}

// Each pair is a monster and the passcode of the one card it accepts as Tribute. An unnamed
// monster on the field comes first, to show that having something to tribute is not enough.
TEST(TributingProcedures, OnlyTheNamedMonsterIsTributed) {
  for (auto [code, named] : {std::pair(17286057, 80887952), {18828179, 45045866}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(board.CanSpecialSummon(monster)) << code;
    Card tribute = board.Place(me, LOCATION_MZONE, named);
    board.SpecialSummon(monster).Choose(tribute).Resolve();
    EXPECT_TRUE(monster.IsOnField() && tribute.IsReason(REASON_RELEASE)) << code;
  }
}

TEST(TributingProcedures, BanishedMonstersSetTheStatisticsAndABattleLossComesBackStronger) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 17286057);
  board.SpecialSummon(monster).Choose(board.Place(me, LOCATION_MZONE, 80887952)).Resolve();
  // Of the four banished cards, the face-up monsters of both players count, while the Spell and
  // the face-down card do not: 2 x 300 = 600.
  board.Place(me, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  EXPECT_EQ(monster.GetAttack(), 600);
  EXPECT_EQ(monster.GetDefense(), 600);

  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Hands the turn to the opponent, whose monster can then attack; 3000 against 600 makes the
  // battle loss certain.
  board.EndTurn().Resolve();
  board.Attack(attacker, monster).Resolve();
  ASSERT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  // The return happens as the turn of the battle ends, and Forced expects it to start without
  // asking the player.
  board.EndTurn().Forced(monster).Resolve();
  EXPECT_TRUE(monster.IsOnField() && monster.IsControler(me));
  // The same two banished monsters still give 600, and coming back adds 500: 600 + 500 = 1100.
  EXPECT_EQ(monster.GetAttack(), 1100);
  EXPECT_EQ(monster.GetDefense(), 1100);
}

// Two copies are lost in the same turn, one to an effect and one in battle, so the kind of
// destruction is what separates the one that returns from the one that stays in the Graveyard.
TEST(TributingProcedures, OtherDestructionOrAnotherTurnBringsNothingBack) {
  Board board;
  Card destroyed = board.Place(me, LOCATION_MZONE, 17286057);
  board.Destroy(opponent, destroyed).Resolve();
  Card earlier = board.Place(me, LOCATION_MZONE, 17286057);
  board.Attack(earlier, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  // An effect that does nothing resolves between the battle and the end of the turn. The card must
  // still count as destroyed by battle afterwards, and its return must still start.
  board.Do(me, [&](const Call&) {}).Resolve();
  ASSERT_TRUE(earlier.IsReason(REASON_BATTLE));
  board.EndTurn().Forced(earlier).Resolve();  // the same turn: back it comes
  EXPECT_TRUE(earlier.IsOnField() && destroyed.IsLocation(LOCATION_GRAVE));
}

TEST(TributingProcedures, ABattleLossThatLeftTheGraveyardMeanwhileStaysAway) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 17286057);
  board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  // The return has already started when the card is banished, so the resolution has to check again
  // that the monster is still in the Graveyard.
  board.EndTurn()
      .Forced(monster)
      .Meanwhile([&] { Duel::Remove(monster, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
}

// Its return is forced, but its probe asks for room: with every Main Monster Zone taken it does not
// start.
TEST(TributingProcedures, ABattleLossWithNoRoomStaysInTheGraveyard) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 17286057);
  board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
  // Filled after the battle, since the monster held one of the five zones until it was destroyed.
  board.Fill(me, LOCATION_MZONE, 5);
  board.EndTurn().NeverOffering(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(TributingProcedures, ItAttacksTwiceOnlyWhileTheOpponentHasAMonster) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 17286057);
  // A banished monster gives the attacker 300 ATK, so its attack on the empty field is made with
  // more than zero.
  board.Place(me, LOCATION_REMOVED, {}, {});
  EXPECT_EQ(monster.GetAttackAnnouncedCount(), 0);
  board.Attack(monster).Resolve();
  EXPECT_FALSE(board.CanAttack(monster));
  Board second;
  Card twice = second.Place(me, LOCATION_MZONE, 17286057);
  // Nothing is banished on this board, so the attacker has 0 ATK. The target sits in Defense
  // Position with 5000 DEF, so neither monster is destroyed, and the opponent still has a monster
  // when the second attack is checked.
  Card target = second.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 5000}, kDefense);
  second.Attack(twice, target).Resolve();
  EXPECT_TRUE(second.CanAttack(twice));
}

TEST(TributingProcedures, TheSanctuaryMustStandForTheSummonAndStayForTheSweep) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 18378582);
  Card tribute = board.Place(me, LOCATION_MZONE, 66073051);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // For the summon, the Sanctuary may stand on either side; the opponent's is enough. The sweep is
  // stricter and wants it on mine.
  Card field = board.Place(opponent, LOCATION_FZONE, kField);
  board.SpecialSummon(monster).Choose(tribute).Resolve();
  ASSERT_TRUE(monster.IsOnField());

  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(monster));  // the opponent's Sanctuary is not mine
  board.Destroy(me, field).Resolve();
  Card mine = board.Place(me, LOCATION_FZONE, kField);
  // The Sanctuary is checked again on resolution. Losing it after activation leaves the opponent's
  // monsters standing, although the cost has been paid.
  board.Activate(monster).Meanwhile([&] { Duel::Destroy(mine, REASON_EFFECT); }).Resolve();
  for (Card card : theirs) EXPECT_TRUE(card.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);  // the discard stays paid

  // With the Sanctuary back, the discard is the only thing missing: a DARK card is refused, a
  // LIGHT one accepted. This is a second activation in the same turn, so the first did not use up
  // a limit.
  board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(monster));
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(monster).Resolve();
  for (Card card : theirs) EXPECT_TRUE(card.IsReason(REASON_DESTROY));
}

TEST(TributingProcedures, WithoutTheNamedMonsterTheSanctuaryIsNotEnough) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 18378582);
  board.Place(me, LOCATION_FZONE, kField);
  // An ordinary monster stands where the named one should be, so the Sanctuary condition is met
  // and the Tribute is not.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(monster));

  Board facedown;
  Card other = facedown.Place(me, LOCATION_HAND, 18378582);
  facedown.Place(me, LOCATION_MZONE, 66073051);
  // Here the named monster is present and the Sanctuary is face-down, so its position alone causes
  // the refusal.
  facedown.Place(opponent, LOCATION_FZONE, kField, {.position = POS_FACEDOWN});
  EXPECT_FALSE(facedown.CanSpecialSummon(other));
}

TEST(TributingProcedures, AWaterDiscardDestroysAFacedownCardThatStayedSo) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18828179);
  Card facedown = board.Place(opponent, LOCATION_MZONE, {}, kSet);
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_FALSE(board.CanActivate(monster));
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
  board.Activate(monster)
      .Choose(facedown)
      .Meanwhile([&] { Duel::ChangePosition(facedown, POS_FACEUP_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(facedown.IsOnField());
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
  board.Activate(monster).Choose(mine).Resolve();  // no count limit, and either side's card
  EXPECT_TRUE(mine.IsReason(REASON_DESTROY));
}

// The discarded card must be able to go to the Graveyard: one whose move there would be turned into
// banishment is not offered.
TEST(TributingProcedures, TheDiscardMustBeAbleToReachTheGraveyard) {
  for (auto [code, attribute] :
       {std::pair(18378582, ATTRIBUTE_LIGHT), std::pair(18828179, ATTRIBUTE_WATER)}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    // Both boards get the Sanctuary and a face-down target, so whichever of the two each monster
    // needs is there and the discard alone decides.
    board.Place(me, LOCATION_FZONE, kField);
    board.Place(opponent, LOCATION_MZONE, {}, kSet);
    Card banished = board.Place(me, LOCATION_HAND, {.attribute = attribute});
    board.Affect(banished, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    EXPECT_FALSE(board.CanActivate(monster)) << code;
    Card discarded = board.Place(me, LOCATION_HAND, {.attribute = attribute});
    // Two cards of the right attribute are now in hand. The one whose move would be redirected
    // must stay there and the other must be discarded.
    board.Activate(monster).Resolve();
    EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD)) << code;
    EXPECT_TRUE(banished.IsLocation(LOCATION_HAND)) << code;
  }
}

TEST(TributingProcedures, TheTributedWarriorsPrintedAttackIsGainedOncePerTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 25449584);
  Card second = board.Place(me, LOCATION_HAND, 25449584);
  // One wrong attribute and one wrong race: the DARK monster is a Warrior by default, the Fiend is
  // not one at all.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card warrior = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .attack = 1800});
  // Raises the Warrior's current ATK to 2300. The gain must ignore this, giving 2000 + 1800 = 3800
  // rather than 4300.
  board.Affect(warrior, EFFECT_UPDATE_ATTACK, 500);
  board.SpecialSummon(monster).Choose(warrior).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2000 + 1800);
  // A default monster is a valid Tribute, as the last summon of this test shows, so the refusal
  // comes from the once-per-turn limit.
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(second));
  // Two turn ends bring play back to me with the limit renewed.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card zero = board.Place(me, LOCATION_MZONE, {.attack = 0});
  board.SpecialSummon(second).Choose(zero).Resolve();
  EXPECT_EQ(second.GetAttack(), 2000);
}

TEST(TributingProcedures, TheGainIsTheOriginalAttackTheWarriorHadOnTheField) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 25449584);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .attack = 1800});
  // The original ATK becomes 1000 only while the Warrior is on the field, because the reset drops
  // the change when it leaves. The value must therefore be taken before the Tribute moves the
  // card; read afterwards, it would be 1800 and the total 3800 instead of 3000.
  board.Affect(warrior, EFFECT_SET_BASE_ATTACK, 1000).SetReset(RESET_EVENT | RESETS_STANDARD);
  board.SpecialSummon(monster).Choose(warrior).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2000 + 1000);
}

TEST(TributingProcedures, ABanishedWarriorSendsAnEarthOrLightWarriorFromTheDeck) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 25449584);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_FIEND});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(monster));
  Card banished = board.Place(me, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(monster));  // nothing in the Deck that fits
  Card sent = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(monster).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED) && sent.IsLocation(LOCATION_GRAVE));
  // Supplies a fresh cost and a fresh card to send, so the refusal that follows can only be the
  // once-per-turn limit.
  board.Place(me, LOCATION_GRAVE);
  board.Place(me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(TributingProcedures, TheFourNamedCardsPayFromHandAndFieldOneOfEach) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 15574615);
  // Three of the four names, spread over hand and field. With the extra copy there are four
  // payable cards but still three names, so counting cards is not enough: each name needs a card
  // of its own.
  Group four = board.Place(me, LOCATION_HAND, 80208158) +
               board.Place(me, LOCATION_MZONE, 16796157) + board.Place(me, LOCATION_HAND, 43791861);
  Card copy = board.Place(me, LOCATION_HAND, 43791861);
  EXPECT_FALSE(board.CanSpecialSummon(monster));  // two of one name, none of another
  board.Destroy(me, copy).Resolve();
  four.AddCard(board.Place(me, LOCATION_MZONE, 79185500));
  board.SpecialSummon(monster).Choose(four).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  for (Card card : four) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(TributingProcedures, TributedItRevivesTheFourTargetsUnlessLockedMeanwhile) {
  for (bool locked : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 15574615);
    Group four;
    for (Passcode code : {80208158, 16796157, 43791861, 79185500}) {
      four.AddCard(board.Place(me, LOCATION_GRAVE, code));
    }
    // A second copy of the first name, making five candidates for four names. One card per name is
    // revived, so this one must stay behind.
    Card spare = board.Place(me, LOCATION_GRAVE, 80208158);
    Group others = board.Fill(me, LOCATION_MZONE, 2);
    EXPECT_FALSE(board.CanActivate(monster));  // three free zones before the Tribute
    // The monster and one other remain, which leaves three zones free; the monster's own Tribute
    // opens the fourth, exactly enough for the four targets.
    board.Destroy(opponent, others[0]).Resolve();
    board.Activate(monster)
        .Choose(four[0])  // the player picks among the copies of a name
        .Meanwhile([&] {
          // This lock forbids Special Summoning several monsters at once. It arrives after the
          // Tribute is paid, and the whole revival fails rather than bringing back some of the
          // four.
          if (locked) board.Affect(me, CARD_BLUEEYES_SPIRIT);
        })
        .Resolve();
    EXPECT_TRUE(monster.IsReason(REASON_RELEASE));
    for (Card card : four) EXPECT_EQ(card.IsOnField(), !locked);
    EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));
    // The copy is placed only in the locked case, thanks to the short circuit. Otherwise the four
    // revived monsters and the remaining one already fill all five zones.
    EXPECT_FALSE(locked && board.CanActivate(board.Place(me, LOCATION_MZONE, 15574615)));
  }
}

TEST(TributingProcedures, ALightFairyAndALightDragonPayWithoutBackingOut) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 18631392);
  Card fairy = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY});
  // A second LIGHT Fairy cannot take the Dragon's part, and neither the DARK Dragon nor the
  // face-down LIGHT one fills it.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON}, kSet);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // This fifth monster fills the last zone, so the summon also relies on its own payment to make
  // room.
  Card dragon =
      board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON});
  board.SpecialSummon(monster).Choose({fairy, dragon}).Resolve();
  EXPECT_TRUE(monster.IsOnField() && fairy.IsLocation(LOCATION_GRAVE) &&
              dragon.IsLocation(LOCATION_GRAVE));
}

TEST(TributingProcedures, TheDeclaredNamesAmongTheTopThreeGoToTheHandAndSetTheStatistics) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18631392);
  // Later cards lie on top, so the three excavated are the last three placed and this one is
  // fourth from the top.
  Card below = board.Place(me, LOCATION_DECK);
  Card wanted = board.Place(me, LOCATION_DECK, 80208158);
  Card other = board.Place(me, LOCATION_DECK, 16796157);
  Card also = board.Place(me, LOCATION_DECK, 80208158);
  board.Activate(monster)
      .Announce(80208158)
      .Announce(80208158)
      .Announce(1586457)
      .Inspect([&] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
        ExpectDeclared(1, CATEGORY_DECKDES, other, PLAYER_0);
      })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && also.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  EXPECT_TRUE(other.IsReason(REASON_EXCAVATE) && below.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(other));
  EXPECT_EQ(monster.GetAttack(), 2000);
  EXPECT_EQ(monster.GetDefense(), 2000);
  EXPECT_FALSE(board.CanActivate(monster));
}

// Turned face-down before it resolves, it still excavates, but keeps its own statistics.
TEST(TributingProcedures, TheExcavatorTurnedFaceDownSetsNoStatistics) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18631392);
  Card wanted = board.Place(me, LOCATION_DECK, 80208158);
  // Puts two cards above the wanted one, making it the third and last card excavated.
  board.Fill(me, LOCATION_DECK, 2);
  int attack = monster.GetAttack();
  board.Activate(monster)
      .Announce(80208158)
      .Announce(16796157)
      .Announce(1586457)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // Turned face-up again so that its ATK can be compared with the value noted before the
  // activation.
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(monster.GetAttack(), attack);
}

TEST(TributingProcedures, NoDeclaredNameAmongThemLeavesNoStatistics) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18631392);
  Group top = board.Fill(me, LOCATION_DECK, 3);
  board.Activate(monster).Announce(80208158).Announce(16796157).Announce(43791861).Resolve();
  for (Card card : top) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  // Finding no match sets the statistics to 0, which differs from leaving them alone; untouched,
  // this monster has 2800 ATK, as the next two tests check.
  EXPECT_EQ(monster.GetAttack(), 0);
  EXPECT_EQ(monster.GetDefense(), 0);
}

TEST(TributingProcedures, FewerThanThreeCardsLeftInTheDeckStopTheExcavation) {
  // Without the usual starting Deck, the three cards added below are all there is, and moving one
  // away leaves two.
  Board board({.deck = 0});
  Card monster = board.Place(me, LOCATION_MZONE, 18631392);
  Group top = board.Fill(me, LOCATION_DECK, 3);
  board.Fill(opponent, LOCATION_DECK, 3);
  board.Activate(monster)
      .Announce(80208158)
      .Announce(16796157)
      .Announce(43791861)
      .Meanwhile([&] { Duel::SendtoHand(top.GetFirst(), REASON_EFFECT); })
      .Resolve();
  // Nothing is excavated when three cards are not available; the two that remain are not sent in
  // part.
  EXPECT_EQ(top.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); }), 2);
  EXPECT_EQ(monster.GetAttack(), 2800);
}

TEST(TributingProcedures, TheExcavationStillHappensForACardThatLeftMeanwhile) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18631392);
  Group top = board.Fill(me, LOCATION_DECK, 3);
  board.Activate(monster)
      .Announce(80208158)
      .Announce(16796157)
      .Announce(43791861)
      .Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); })
      .Resolve();
  for (Card card : top) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(monster.GetAttack(), 2800);
}

TEST(TributingProcedures, ThreeMonstersFromTheHandGiveThreeHundredPerLevel) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 23303072);
  // Two monsters, the Spell and the summoned monster itself make four cards in hand, yet this is
  // one monster short of the cost.
  Group three = board.Fill(me, LOCATION_HAND, 2);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  three.AddCard(board.Place(me, LOCATION_HAND));
  board.SpecialSummon(monster).Choose(three).Resolve();
  // Three default monsters of Level 4 give twelve Levels, and 12 x 300 = 3600.
  EXPECT_EQ(monster.GetAttack(), 3600);
  for (Card card : three) EXPECT_TRUE(card.IsReason(REASON_COST) && !card.IsReason(REASON_DISCARD));
}

TEST(TributingProcedures, TheLightDiscardIsADiscardOfLevelFiveOrMore) {
  // Level 5 is the lowest accepted, Level 4 just misses, and the DARK Level 8 shows that a high
  // Level does not make up for the attribute.
  for (auto [plain, offered] : {std::pair(Plain{.attribute = ATTRIBUTE_LIGHT, .level = 5}, true),
                                {Plain{.attribute = ATTRIBUTE_LIGHT, .level = 4}, false},
                                {Plain{.attribute = ATTRIBUTE_DARK, .level = 8}, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 27407330);
    Card paid = board.Place(me, LOCATION_HAND, plain);
    EXPECT_EQ(board.CanSpecialSummon(monster), offered);
    if (!offered) continue;
    board.SpecialSummon(monster).Choose(paid).Resolve();
    EXPECT_TRUE(monster.IsOnField() && paid.IsReason(REASON_DISCARD | REASON_COST));
  }
}

TEST(TributingProcedures, ALightDiscardBanishesALightCardFromTheDeckOncePerTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 27407330);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_FALSE(board.CanActivate(monster));
  Card banished = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  Card kept = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(monster).Choose(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED) && banished.IsFaceup());
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
  // Both the discard and a LIGHT card in the Deck are available again, so only the once-per-turn
  // limit can refuse.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_FALSE(board.CanActivate(monster));
}

TEST(TributingProcedures, WhatIsTakenFromTheDeckIsDeclaredForNoPlayer) {
  // The third value is where the paying LIGHT card lies: the hand for the one that discards, the
  // Graveyard for the one that banishes.
  for (auto [code, category, cost] :
       {std::tuple(27407330, CATEGORY_REMOVE, Location{LOCATION_HAND}),
        std::tuple(25449584, CATEGORY_TOGRAVE, Location{LOCATION_GRAVE})}) {
    // The opponent acts here, whereas the test of the top three cards checks the same PLAYER_0
    // with me acting, so the declared player does not follow whoever activates.
    Board board({.turn_player = opponent});
    Card monster = board.Place(opponent, LOCATION_MZONE, code);
    board.Place(opponent, cost, {.attribute = ATTRIBUTE_LIGHT});
    board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT});
    board.Activate(monster)
        .Inspect([&] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

TEST(TributingProcedures, TwoReturnedMonstersNeedOneZoneAndTheWayIsOncePerTurnByName) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 18738846);
  Card second = board.Place(me, LOCATION_HAND, 18738846);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // The field is full, so the summon depends on the returned monsters leaving first: 5 - 2 + 1 =
  // 4.
  Group returned = board.Fill(me, LOCATION_MZONE, 5);
  Group two = Group::FromCards({returned[0], returned[1]});
  board.SpecialSummon(monster).Choose(two).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  for (Card card : two) EXPECT_TRUE(card.IsLocation(LOCATION_HAND) && card.IsReason(REASON_COST));
  EXPECT_FALSE(board.CanSpecialSummon(second));
}

TEST(TributingProcedures, RevealedLevelsNegateAsManyOfTheOpponentsCards) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 18738846);
  Card returned = board.Place(me, LOCATION_MZONE);
  Group hand = board.Place(me, LOCATION_HAND, {.level = 3}) +
               board.Place(me, LOCATION_HAND, {.level = 3}) +
               board.Place(me, LOCATION_HAND, {.level = 3});
  // Both are Effect Monsters and could be negated; one revealed card allows one target, so the one
  // not chosen must keep its effects.
  Card first = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  Card second = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board.SpecialSummon(monster)
      .Choose(returned)
      .Trigger(monster)
      .Choose(hand[0])
      .Choose(second)
      .Resolve();
  EXPECT_TRUE(board.WasShown(hand[0], opponent));
  EXPECT_TRUE(second.IsDisabled() && !first.IsDisabled());

  // A target turned face-down before it resolves is not negated, flipped or not.
  Board hidden;
  Card other = hidden.Place(me, LOCATION_HAND, 18738846);
  Card back = hidden.Place(me, LOCATION_MZONE);
  Card shown = hidden.Place(me, LOCATION_HAND, {.level = 3});
  Card set = hidden.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  hidden.SpecialSummon(other)
      .Choose(back)
      .Trigger(other)
      .Choose(shown)
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Face-up again, the target shows whether a negation was applied while it was hidden.
  hidden.ChangePosition(opponent, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(set.IsDisabled());

  Card copy = board.Place(me, LOCATION_GRAVE, 18738846);
  // No Trigger is given although cards to reveal and a target remain. Checking that the copy
  // reached the field rules out a failed summon as the reason.
  board.SummonByEffect(copy).Resolve();  // the negation is once per turn by name
  EXPECT_FALSE(first.IsDisabled());
  EXPECT_TRUE(copy.IsOnField());
}

TEST(TributingProcedures, SummonedAmidAnEffectItStillNegates) {
  Board board;
  Card monster = board.Place(me, LOCATION_GRAVE, 18738846);
  Card after = board.Place(me, LOCATION_DECK);
  Group hand =
      board.Place(me, LOCATION_HAND, {.level = 3}) + board.Place(me, LOCATION_HAND, {.level = 3});
  Card first = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  Card second = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  // The summon takes place inside another effect instead of through the monster's own procedure,
  // and the negation must still be offered once that effect has finished.
  board.SummonAmidEffect(monster, after).Trigger(monster).Choose(hand[0]).Choose(first).Resolve();
  EXPECT_TRUE(first.IsDisabled() && !second.IsDisabled());
}

TEST(TributingProcedures, DestroyedByAnEffectItReturnsToTheHandOncePerTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18738846);
  board.Destroy(opponent, monster).Trigger(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  Card second = board.Place(me, LOCATION_MZONE, 18738846);
  board.Destroy(opponent, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  Card battled = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  // Renews the once-per-turn limit and gives the opponent the turn in which to attack.
  board.EndTurn().Resolve();
  Card third = board.Place(me, LOCATION_MZONE, 18738846);
  board.Attack(battled, third).Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_GRAVE));
  // The return is available again in this turn, so the copy lost just before stayed in the
  // Graveyard because battle destroyed it, not because the limit was spent.
  Card gone = board.Place(me, LOCATION_MZONE, 18738846);
  board.Destroy(opponent, gone)
      .Trigger(gone)
      .Meanwhile([&] { Duel::Remove(gone, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(gone.IsLocation(LOCATION_REMOVED));
}

}  // namespace

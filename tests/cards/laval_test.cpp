/*
 * Covers ten Laval cards with scripted duels on a Board, mostly one or two tests for each card. A
 * play is started by a summon, an activation, an attack or a destruction, then given its expected
 * offers and answers in order, and Resolve runs it before the state is checked. Many tests use
 * several boards, so that limits per turn and leftovers from one case can't colour the next.
 * Negative cases rely on NeverOffering or a false CanActivate, and usually keep every other
 * condition met so that just one reason for the refusal remains. The last tests look at what an
 * effect declares while it is still on the chain.
 */
#include "board.h"

namespace {

constexpr Passcode kSummoner = 123709, kMiller = 2407147, kGainer = 11834972, kAvenger = 12018201,
                   kShielded = 12986807, kBurner = 14047624, kRaiser = 15169262,
                   kNegator = 20374351, kReturner = 26381750, kCaller = 30303854;

// kFire below has the same attribute and DEF but no setcode, so using both shows whether an effect
// asks for a Laval card or just for a FIRE monster.
const Plain kLaval = {.setcodes = {SET_LAVAL}, .attribute = ATTRIBUTE_FIRE, .defense = 200};
const Plain kLavalSpell = {.type = TYPE_SPELL, .setcodes = {SET_LAVAL}};
const Plain kFire = {.attribute = ATTRIBUTE_FIRE, .defense = 200};

// Laval cards of another name enable the gainer, a Laval Spell among them; copies of itself do not.
TEST(Laval, TheGainerNeedsALavalCardOfAnotherNameInTheGraveyard) {
  for (auto [grave, offered] : {std::pair(kLavalSpell, true),
                                {Plain{.code = kGainer}, false},
                                {Plain{.attribute = ATTRIBUTE_FIRE}, false}}) {
    Board board;
    // A row with a code only marks that the real kGainer goes to the Graveyard; a blank Plain then
    // fills the place of the row's own card.
    board.Place(me, LOCATION_GRAVE, grave.code ? Plain{} : grave);
    if (grave.code) board.Place(me, LOCATION_GRAVE, kGainer);
    Card gainer = board.Place(me, LOCATION_HAND, kGainer);
    if (offered) {
      // Declining proves that the effect was offered, and the attack stays at its base of 1700.
      board.Summon(gainer).Decline(gainer).Resolve();
      EXPECT_EQ(gainer.GetAttack(), 1700);
    } else {
      board.Summon(gainer).NeverOffering(gainer).Resolve();
    }
  }
}

// With 3 cards in the Deck it offers 3, 2 and 1, and gains 200 for each Laval card milled.
TEST(Laval, TheGainerMillsAsManyAsDeclaredAndCountsTheLavalCards) {
  // The default Deck is left out, so the three cards placed here are all there is to mill.
  Board board({.deck = 0});
  board.Place(me, LOCATION_GRAVE, kLavalSpell);
  board.Place(me, LOCATION_DECK, kLavalSpell);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Place(me, LOCATION_DECK, kLaval);  // the top
  Card gainer = board.Place(me, LOCATION_HAND, kGainer);
  // Declaring 2 mills kLaval and then the blank card. Just one of them is a Laval card, hence a
  // single 200, and the Laval Spell at the bottom stays in the Deck.
  board.Summon(gainer).Trigger(gainer).Announce(2).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 1);
  EXPECT_EQ(gainer.GetAttack(), 1700 + 200);

  Board hidden;
  hidden.Place(me, LOCATION_GRAVE, kLavalSpell);
  hidden.Place(me, LOCATION_DECK, kLaval);
  Card turned = hidden.Place(me, LOCATION_HAND, kGainer);
  // Turned face-down before the effect resolves, it gains nothing, although the top card of the
  // Deck is a Laval card.
  hidden.Summon(turned)
      .Trigger(turned)
      .Announce(1)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(turned.GetAttack(), 1700);

  Board one({.deck = 0});
  one.Place(me, LOCATION_GRAVE, kLavalSpell);
  one.Place(me, LOCATION_DECK, kLavalSpell);
  Card other = one.Place(me, LOCATION_HAND, kGainer);
  one.Summon(other).Trigger(other).Resolve();  // nothing to declare
  // The milled card is a Spell, and it counts for the gain just as a monster does.
  EXPECT_EQ(other.GetAttack(), 1700 + 200);
}

// It answers the opponent's monster effect in the hand or on the field, once per turn by name.
TEST(Laval, TheAvengerDestroysTheOpponentsActivatingMonsterAndBurns) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Card second = board.Place(me, LOCATION_MZONE, kAvenger);
  Card in_hand = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  // The effect recovers 100 for its player, which makes it visible whether the activation still
  // resolves after its monster is destroyed.
  Quick(in_hand, LOCATION_HAND).Does(action::Recover(100)).Register();
  board.Activate(in_hand).Respond(avenger).Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_GRAVE));
  // The chain resolves backwards: the avenger's 1000 damage comes first, then the recovery, which
  // destruction does not negate. 8000 - 1000 + 100 = 7100.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 + 100);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  // The second copy has not acted yet, so its silence shows that the limit belongs to the name and
  // not to the single card.
  board.Activate(quick).NeverOffering(second).Resolve();

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kAvenger);
  // The first activation is a monster effect but my own, the second is the opponent's but a Trap;
  // each misses one condition.
  for (Card card : {own.PlaceQuick(me, TYPE_MONSTER), own.PlaceQuick(opponent, TYPE_TRAP)}) {
    own.Activate(card).NeverOffering(mine).Resolve();
  }
}

// The activating monster is destroyed even once it has left the place it activated in.
TEST(Laval, TheAvengerDestroysTheActivatingCardWhereverItIsNow) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  // The monster returns to the hand after the avenger has answered, and is destroyed there.
  board.Activate(quick)
      .Respond(avenger)
      .Meanwhile([&] { Duel::SendtoHand(quick, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// Destroyed by the opponent, it revives up to 3 non-Synchro FIRE monsters with exactly 200 DEF, in
// Defense Position and negated.
TEST(Laval, TheAvengerRevivesFireMonstersWithTwoHundredDefense) {
  Board board;
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Card a = board.Place(me, LOCATION_GRAVE, kLaval);
  Card b = board.Place(me, LOCATION_GRAVE, kFire);
  Card c = board.Place(me, LOCATION_GRAVE, kRaiser);
  // Each of these three cards misses one condition: the first has 300 DEF, the second is WATER,
  // and the third is a Synchro Monster. Offering must list none of them.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .defense = 300});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .defense = 200});
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_FIRE, .defense = 200});
  board.Destroy(opponent, avenger).Trigger(avenger).Offering({a, b, c}).Choose({a, b, c}).Resolve();
  for (Card revived : {a, b, c}) {
    EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE) && revived.IsPosition(POS_FACEUP_DEFENSE));
  }
  // c was placed by passcode as a real card with an effect of its own, so the negation is checked
  // on it.
  EXPECT_TRUE(c.IsDisabled());

  // Once per turn by name: a second copy destroyed later in the turn revives nothing.
  Card second = board.Place(me, LOCATION_MZONE, kAvenger);
  // Gives the second copy something to revive, so that only the limit by name can hold it back.
  board.Place(me, LOCATION_GRAVE, kFire);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  Board spirit;
  Card lone = spirit.Place(me, LOCATION_MZONE, kAvenger);
  Card d = spirit.Place(me, LOCATION_GRAVE, kFire);
  spirit.Place(me, LOCATION_GRAVE, kFire);
  // This effect keeps its player from Special Summoning more than one monster at a time. With two
  // candidates and plenty of zones, the maximum therefore drops to 1.
  spirit.Affect(me, CARD_BLUEEYES_SPIRIT);
  spirit.Destroy(opponent, lone).Trigger(lone).AtMost(1).Choose({d}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

// Of 4 candidates it revives at most 3, and no more than its own player has free zones for, however
// many the opponent has; destroyed amid an effect, it still revives.
TEST(Laval, TheAvengerRevivesAtMostThreeAndOnlyAsManyAsItHasRoomFor) {
  // The avenger's own zone is free again once it is destroyed. With 3 other monsters that leaves 5
  // - 3 = 2; counting the opponent's empty side instead would allow 3.
  for (auto [occupied, most] : {std::pair(0, 3), {3, 2}}) {
    Board board;
    Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
    for (int i = 0; i < occupied; ++i) board.Place(me, LOCATION_MZONE);
    Card a = board.Place(me, LOCATION_GRAVE, kFire), b = board.Place(me, LOCATION_GRAVE, kFire);
    Card c = board.Place(me, LOCATION_GRAVE, kFire), d = board.Place(me, LOCATION_GRAVE, kFire);
    // Choosing two stays within both maximums, so one script serves both rows.
    board.Destroy(opponent, avenger)
        .Trigger(avenger)
        .Offering({a, b, c, d})
        .AtMost(most)
        .Choose({a, b})
        .Resolve();
    EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  }

  // Its revival waits for the end of the effect that destroyed it.
  Board amid;
  Card avenger = amid.Place(me, LOCATION_MZONE, kAvenger);
  Card fire = amid.Place(me, LOCATION_GRAVE, kFire);
  Card after = amid.Place(opponent, LOCATION_HAND);
  amid.DestroyAmidEffect(opponent, avenger, after).By(me).Trigger(avenger).Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_MZONE));
}

TEST(Laval, TheAvengerRevivesNothingWhenItsControllerDestroysIt) {
  // Each row breaks one condition. The Synchro Summoned copy is destroyed by its own controller;
  // the other is destroyed by the opponent but was Special Summoned in another way.
  for (SummonType summoned : {SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_SPECIAL}) {
    Board board;
    Card avenger = board.Place(me, LOCATION_MZONE, kAvenger, {.summoned = summoned});
    board.Place(me, LOCATION_GRAVE, kFire);
    board.Destroy(summoned == SUMMON_TYPE_SYNCHRO ? me : opponent, avenger)
        .NeverOffering(avenger)
        .Resolve();
  }
}

// Summoned without a Tribute it goes to the Graveyard in its controller's End Phase.
TEST(Laval, TheSummonerWithoutATributeLeavesAtTheEndPhase) {
  Board board;
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  board.Summon(summoner).Resolve();
  // Checked before the turn ends, so that the Graveyard below is known to be the work of the End
  // Phase.
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(summoner.IsLocation(LOCATION_GRAVE));

  Board tributed;
  Card other = tributed.Place(me, LOCATION_HAND, kSummoner);
  Card tribute = tributed.Place(me, LOCATION_MZONE, Plain{});
  // With a monster available there is a choice of how to summon. Option 0 is the way that takes a
  // Tribute, and the copy summoned so outlasts the End Phase.
  tributed.Summon(other).Option(0).Choose({tribute}).Resolve();
  tributed.EndTurn().Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(Laval, TheSummonerDestroyedReturnsABanishedFireCard) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  Card fire = board.Place(me, LOCATION_REMOVED, kFire, {.position = POS_FACEUP});
  // Three cards that must not be offered: a face-down one, one that is not FIRE, and one banished
  // on the opponent's side.
  board.Place(me, LOCATION_REMOVED, kFire, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_REMOVED, Plain{}, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_REMOVED, kFire, {.position = POS_FACEUP});
  board.Destroy(opponent, summoner).Trigger(summoner).Offering({fire}).Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_HAND));
  // The opponent gets to see which card was added to the hand.
  EXPECT_TRUE(board.WasShown(fire, opponent));

  Board sent;
  Card other = sent.Place(me, LOCATION_MZONE, kSummoner);
  sent.Place(me, LOCATION_REMOVED, kFire, {.position = POS_FACEUP});
  // The banished FIRE card would be a valid target, but being sent to the Graveyard is not being
  // destroyed.
  sent.SendToGrave(me, other).NeverOffering(other).Resolve();
}

// Both send a hand card on their Synchro Summon, by force; the negator negates an activation that
// targets it, its controller's too, as often as a Laval card can be banished.
TEST(Laval, TheNegatorSendsAHandCardThenNegatesWhatTargetsIt) {
  Board board;
  Card negator = board.Place(me, LOCATION_EXTRA, kNegator);
  Card tuner = board.Place(me, LOCATION_MZONE, kReturner);
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE, .level = 3});
  Card kept = board.Place(me, LOCATION_HAND, Plain{});
  Card sent = board.Place(me, LOCATION_HAND, Plain{});
  // The first Choose names the Synchro Materials, the second the hand card that the summon then
  // makes me send.
  board.SpecialSummon(negator).Choose({tuner, fire}).Choose({sent}).Resolve();
  // The card is sent by the effect and not discarded, so anything that looks for REASON_DISCARD
  // must not see it.
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && !sent.IsReason(REASON_DISCARD));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));

  Card cost = board.Place(me, LOCATION_GRAVE, kLavalSpell);
  Card later = board.Place(me, LOCATION_GRAVE, kLaval);
  // The opponent's Trap is paid for with cost and mine with later, so each negation banishes a
  // different card.
  for (Player by : {opponent, me}) {
    Card trap = board.PlaceQuick(by, TYPE_TRAP, action::DestroyTarget(Anyones(LOCATION_MZONE)));
    board.Activate(trap)
        .Choose({negator})
        .Respond(negator)
        .Choose({by == opponent ? cost : later})
        .Resolve();
    EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  }
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  // Two cards banished for two negations on one turn: there is no limit per turn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 2);
  Card untargeting =
      board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Anyones(LOCATION_MZONE)));
  // Keeps a Laval card ready to be banished, so the negator stays silent only because DestroyAll
  // targets nothing.
  board.Place(me, LOCATION_GRAVE, kLaval);
  board.Activate(untargeting).NeverOffering(negator).Resolve();
}

// Destroyed by an effect it may banish a Laval card from the Graveyard instead; not by battle.
TEST(Laval, TheShieldedBanishesALavalCardInPlaceOfItsDestructionByAnEffect) {
  Board board;
  Card shielded = board.Place(me, LOCATION_MZONE, kShielded);
  Card banished = board.Place(me, LOCATION_GRAVE, kLavalSpell);
  Card spared = board.Place(me, LOCATION_GRAVE, kLaval);
  // The opponent destroys, but the question goes to the controller of the shielded monster, so
  // By(me) has to come before the answer.
  board.Destroy(opponent, shielded).By(me).Yes().Choose({banished}).Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED) && spared.IsLocation(LOCATION_GRAVE));

  // spared is still in the Graveyard, so the replacement is offered again; refusing it lets the
  // destruction go through.
  board.Destroy(opponent, shielded).By(me).No().Resolve();
  EXPECT_TRUE(shielded.IsLocation(LOCATION_GRAVE));

  // The opponent has the turn so that its monster can attack. A Laval card lies in the Graveyard,
  // and yet the script holds no answer, since battle brings up no question.
  Board battle({.turn_player = opponent});
  Card defender = battle.Place(me, LOCATION_MZONE, kShielded);
  battle.Place(me, LOCATION_GRAVE, kLaval);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  battle.Attack(attacker, defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
}

// Once per turn; its cost locks the attacks of monsters of its name, and an attack before bars it.
TEST(Laval, TheBurnerBanishesForDamageAndLocksItsNamesAttacks) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, kBurner);
  Card cost = board.Place(me, LOCATION_GRAVE, kLavalSpell);
  board.Place(me, LOCATION_GRAVE, kLaval);
  board.Place(me, LOCATION_GRAVE, Plain{.attribute = ATTRIBUTE_FIRE});
  board.Activate(burner).Choose({cost}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  // kLaval is still there to pay with, so it is the limit per turn that stops this copy.
  EXPECT_FALSE(board.CanActivate(burner));
  Card second = board.Place(me, LOCATION_MZONE, kBurner);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  // The limit counts for each copy, while the attack lock goes by name: the second copy may
  // activate but not attack, and a monster of another name attacks freely.
  EXPECT_TRUE(board.CanActivate(second));
  EXPECT_FALSE(board.CanAttack(second));
  EXPECT_TRUE(board.CanAttack(other));

  Board attacked;
  Card first = attacked.Place(me, LOCATION_MZONE, kBurner);
  Card later = attacked.Place(me, LOCATION_MZONE, kBurner);
  attacked.Place(me, LOCATION_GRAVE, kLaval);
  attacked.Attack(first).Resolve();
  // The question is put in a Main Phase, so that the Battle Phase itself is not what rules the
  // activation out.
  attacked.ToMainPhase2().Resolve();
  // later has not attacked; the attack of the other copy is enough to bar it.
  EXPECT_FALSE(attacked.CanActivate(later));

  Board empty;
  // With an empty Graveyard the cost can't be paid.
  EXPECT_FALSE(empty.CanActivate(empty.Place(me, LOCATION_MZONE, kBurner)));
}

// Sent from the field it counts the Laval cards in the Graveyard, itself among them, once.
TEST(Laval, TheRaiserRaisesLavalMonstersByTheGraveyardCount) {
  Board board;
  Card raiser = board.Place(me, LOCATION_MZONE, kRaiser);
  Card laval = board.Place(me, LOCATION_MZONE, kLaval);
  Card other = board.Place(me, LOCATION_MZONE, kFire);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kLaval);
  board.Place(me, LOCATION_GRAVE, kLavalSpell);
  board.Place(opponent, LOCATION_GRAVE, kLavalSpell);
  board.Destroy(opponent, raiser).Resolve();
  // The Laval Spell and the raiser itself make 2 cards, so 1000 + 400. Counting the opponent's
  // Graveyard too would give 1600.
  EXPECT_EQ(laval.GetAttack(), 1000 + 2 * 200);
  // This monster lacks the setcode, and the next one has it but stands on the opponent's side.
  EXPECT_EQ(other.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  // The count is taken once at resolution, so a card that arrives later does not lift the 1400.
  board.Place(me, LOCATION_GRAVE, kLavalSpell);
  EXPECT_EQ(laval.GetAttack(), 1400);
  board.EndTurn().Resolve();
  EXPECT_EQ(laval.GetAttack(), 1000);

  Board hand;
  Card held = hand.Place(me, LOCATION_HAND, kRaiser);
  Card standing = hand.Place(me, LOCATION_MZONE, kLaval);
  // Sent from the hand it does nothing. Had it worked, the raiser alone in the Graveyard would
  // have given 1200.
  hand.SendToGrave(me, held).Resolve();
  EXPECT_EQ(standing.GetAttack(), 1000);
}

TEST(Laval, TheMillerSendsALavalMonsterFromTheDeck) {
  for (auto [enabler, offered] : {std::pair(kLavalSpell, true), {Plain{.code = kMiller}, false}}) {
    Board board;
    // As with the gainer, a row with a code stands for the real card: a second kMiller is the same
    // name and does not enable the effect.
    if (enabler.code) {
      board.Place(me, LOCATION_GRAVE, kMiller);
    } else {
      board.Place(me, LOCATION_GRAVE, enabler);
    }
    Card miller = board.Place(me, LOCATION_HAND, kMiller);
    Card monster = board.Place(me, LOCATION_DECK, kLaval);
    // A Laval Spell in the Deck must stay out of the offer, which is for monsters only.
    board.Place(me, LOCATION_DECK, kLavalSpell);
    // The play is kept in a variable because the rest of its script depends on the row.
    Play play = board.SendToGrave(me, miller);
    if (offered) {
      play.Trigger(miller).Offering({monster}).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
    } else {
      play.NeverOffering(miller).Resolve();
    }
  }
}

// Used as Synchro Material, with itself 3 Laval names in the Graveyard, it comes back, and is
// banished on leaving; 3 copies of one name are one name.
TEST(Laval, TheReturnerComesBackFromSynchroMaterialWithThreeNames) {
  for (bool three_names : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kShielded);
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    // This material has no Laval setcode, so it adds no name when it reaches the Graveyard.
    Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE, .level = 2});
    board.Place(me, LOCATION_GRAVE, kBurner);
    board.Place(me, LOCATION_GRAVE, kBurner);
    // With kMiller the names are kBurner, kMiller and the returner itself, which makes 3. With a
    // third kBurner there are four Laval cards but 2 names, and nothing is offered.
    board.Place(me, LOCATION_GRAVE, three_names ? kMiller : kBurner);
    Play play = board.SpecialSummon(synchro).Choose({returner, fire});
    if (!three_names) {
      play.NeverOffering(returner).Resolve();
      continue;
    }
    play.Trigger(returner).Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE) && returner.IsControler(me));
    // The destruction would normally end in the Graveyard; the returner is banished instead
    // because it came back by its own effect.
    board.Destroy(opponent, returner).Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_REMOVED));
  }
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kShielded);
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  Card fire = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE, .level = 2});
  board.Place(me, LOCATION_GRAVE, kBurner);
  board.Place(me, LOCATION_GRAVE, kMiller);
  board.Place(me, LOCATION_GRAVE, kLavalSpell);
  // The trigger goes on the chain with the names in place, then the returner is shuffled into the
  // Deck. It must not be summoned from there.
  board.SpecialSummon(synchro)
      .Choose({returner, fire})
      .Trigger(returner)
      .Meanwhile([&] { Duel::SendtoDeck(returner, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_DECK));
}

TEST(Laval, TheCallerGivesAnExtraSummonForLavalMonsters) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card laval = board.Place(me, LOCATION_HAND, kLaval);
  Card other = board.Place(me, LOCATION_HAND, kFire);
  board.Summon(caller).Resolve();
  // The Normal Summon of the turn went to the caller, and the extra one does not cover a FIRE
  // monster without the setcode.
  EXPECT_FALSE(board.CanSummon(other));
  board.Summon(laval).Resolve();
  EXPECT_TRUE(laval.IsLocation(LOCATION_MZONE));
  // There is one extra summon, and laval has used it.
  EXPECT_FALSE(board.CanSummon(board.Place(me, LOCATION_HAND, kLaval)));
}

// From the Graveyard it destroys a face-up FIRE monster and comes back in Defense Position,
// banished on leaving; then only FIRE monsters can be Special Summoned this turn, even when nothing
// came.
TEST(Laval, TheCallerTradesAFireMonsterForItselfAndLocksOutOtherAttributes) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
  Card fire = board.Place(me, LOCATION_MZONE, kFire);
  // The next three monsters must not be offered: one is not FIRE, one is face-down, and one is the
  // opponent's.
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, kFire, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kFire);
  Card second = board.Place(me, LOCATION_GRAVE, kCaller);
  board.Activate(caller).Offering({fire}).Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && caller.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kFire)));
  // Puts a fresh target on the field, so that the refusal below does not come from a missing one.
  board.Place(me, LOCATION_MZONE, kFire);
  EXPECT_FALSE(board.CanActivate(second));  // once per turn by name
  board.Destroy(opponent, caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_REMOVED));

  Board left;
  Card gone = left.Place(me, LOCATION_GRAVE, kCaller);
  Card burned = left.Place(me, LOCATION_MZONE, kFire);
  // With the caller gone from the Graveyard the destruction still happens; only its own summon
  // falls away.
  left.Activate(gone).Meanwhile([&] { Duel::Remove(gone, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(burned.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(gone.IsLocation(LOCATION_REMOVED));

  Board failed;
  Card again = failed.Place(me, LOCATION_GRAVE, kCaller);
  Card target = failed.Place(me, LOCATION_MZONE, kFire);
  // The target escapes to the hand, so nothing is destroyed and the caller stays where it is, but
  // the lock on other attributes applies all the same.
  failed.Activate(again).Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, failed.Place(me, LOCATION_HAND, Plain{})));

  Board locked;  // it must itself be summonable
  Card held = locked.Place(me, LOCATION_GRAVE, kCaller);
  locked.Place(me, LOCATION_MZONE, kFire);
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(locked.CanActivate(held));
}

// With the Main Monster Zones full, a FIRE monster in the Extra Monster Zone is no target.
TEST(Laval, TheCallerWithNoFreeZoneTargetsOnlyTheMainMonsterZones) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
  board.Fill(me, LOCATION_MZONE, 5);
  Card extra = board.Place(me, LOCATION_EMZONE, kFire, {.sequence = 0});
  // Destroying extra would open no Main Monster Zone for the caller to come back to, so there is
  // nothing to target.
  EXPECT_FALSE(board.CanActivate(caller));
  // The monster in sequence 0 is replaced by a FIRE one. The zones are full again, but now the
  // destruction of the target frees the very zone that the caller needs.
  board.Destroy(opponent, Duel::GetFieldCard(me, LOCATION_MZONE, 0)).Resolve();
  board.Place(me, LOCATION_MZONE, kFire, {.sequence = 0});
  board.Activate(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(extra.IsLocation(LOCATION_EMZONE));
}

// The Avenger's revival is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Laval, TheAvengersRevivalIsDeclaredForNoPlayer) {
  Board board;
  Card avenger = board.Place(opponent, LOCATION_MZONE, kAvenger);
  board.Place(opponent, LOCATION_GRAVE, kLaval);
  board.Destroy(me, avenger)
      .By(opponent)
      .Trigger(avenger)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE); })
      .ChooseAny()
      .Resolve();
}

// Its send from the Deck declares 1 card from the Deck, for no player.
TEST(Laval, TheMillersSendIsDeclared) {
  Board board;
  // The Laval card of another name that the miller needs in order to trigger.
  board.Place(me, LOCATION_GRAVE, kLavalSpell);
  Card miller = board.Place(me, LOCATION_HAND, kMiller);
  Card monster = board.Place(me, LOCATION_DECK, kLaval);
  board.SendToGrave(me, miller)
      .Trigger(miller)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// The summoner's return, the burner's damage and the returner's summon are declared.
TEST(Laval, TheReturnTheBurnAndTheReturnersSummonAreDeclared) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  Card fire = board.Place(me, LOCATION_REMOVED, kFire, {.position = POS_FACEUP});
  // Inspect looks at the chain link before it resolves. The target is already known here, so the
  // declaration names the card itself and not just a location.
  board.Destroy(opponent, summoner)
      .Trigger(summoner)
      .Inspect([fire] { ExpectDeclared(1, CATEGORY_TOHAND, fire, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(fire.IsLocation(LOCATION_HAND));

  Board burn;
  Card burner = burn.Place(me, LOCATION_MZONE, kBurner);
  burn.Place(me, LOCATION_GRAVE, kLavalSpell);
  burn.Activate(burner)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DAMAGE);
        // A failed ASSERT leaves the lambda at once, so the empty optional is never dereferenced.
        ASSERT_TRUE(info.has_value());
        // Damage involves no card, so the count is 0, and the player and the amount carry the
        // information.
        EXPECT_EQ(std::tuple(info->count, info->player, info->param),
                  std::tuple(0, opponent, 1000));
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);

  Board material;
  Card synchro = material.Place(me, LOCATION_EXTRA, kShielded);
  Card returner = material.Place(me, LOCATION_MZONE, kReturner);
  Card other = material.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE, .level = 2});
  // Two names, with the returner itself as the third once it has been used as material.
  for (Passcode name : {kBurner, kMiller}) material.Place(me, LOCATION_GRAVE, name);
  material.SpecialSummon(synchro)
      .Choose({returner, other})
      .Trigger(returner)
      .Inspect([returner] {
        ExpectDeclared(Duel::GetCurrentChain(), CATEGORY_SPECIAL_SUMMON, returner, PLAYER_0);
      })
      .Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
}

}  // namespace

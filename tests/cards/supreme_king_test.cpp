/*
 * Checks a group of cards built around CARD_ZARC: the monster that summons it, CARD_ZARC itself,
 * and two gates that work from the Pendulum Zone, the hand and the field. The scenarios place
 * cards, script a play up to Resolve and then look at locations, reasons, life points and offers.
 * Several move a card while a link waits, or put a destruction or summon in the middle of a longer
 * effect, to show whether the waiting effect still applies. Refusals are often paired with a case
 * that differs in one respect, and a new Board keeps used-up effects out of the next scenario.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSummoner = 12289247, kZarc = CARD_ZARC, kShield = 14513273;
constexpr Passcode kLocker = 22211622, kFetched = 20409757;
// Has the Pendulum card type as well as the archetype, so it can go to a Pendulum Zone and also
// serve as a Pendulum material.
const Plain kPendulumDragon = {
    .type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_PENDULUM_DRAGON}, .race = RACE_DRAGON};
// Builds a Dragon that carries the given archetypes and no Fusion, Synchro, Xyz or Pendulum card
// type, so a match has to come from the archetype alone.
Plain Of(std::vector<Archetype> sets) {
  return {.type = TYPE_EFFECT, .setcodes = std::move(sets), .race = RACE_DRAGON};
}

// ---- The monster that summons CARD_ZARC

TEST(SupremeKing, TheFourDragonsMustEachStandForAKindOfTheirOwn) {
  // An inner list in sets holds the archetypes of one card, and offered is the expected answer for
  // the four cards together.
  struct Case {
    const char* name;
    std::vector<std::vector<Archetype>> sets;
    bool offered;
  };
  // In the first case the second card can only be the Xyz kind, which forces the first to stand
  // for Pendulum; taking the first as Xyz would wrongly leave a gap. In the second case no card
  // can stand for Pendulum.
  for (const Case& c : std::vector<Case>{
           {"one of two kinds covers the rest",
            {{SET_PENDULUM_DRAGON, SET_XYZ_DRAGON},
             {SET_XYZ_DRAGON},
             {SET_SYNCHRO_DRAGON},
             {SET_FUSION_DRAGON}},
            true},
           {"two of one kind",
            {{SET_XYZ_DRAGON}, {SET_XYZ_DRAGON}, {SET_SYNCHRO_DRAGON}, {SET_FUSION_DRAGON}},
            false}}) {
    SCOPED_TRACE(c.name);
    Board board;
    Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
    board.Place(me, LOCATION_EXTRA, kZarc);
    for (const auto& sets : c.sets) board.Place(me, LOCATION_HAND, Of(sets));
    // Effect 5 is the summon of CARD_ZARC. The Extra Deck copy is present in both cases, so the
    // four cards decide.
    EXPECT_EQ(board.CanActivate(summoner, 5), c.offered);
  }
}

TEST(SupremeKing, TheSummonerBanishesItselfAndFourDragonsForAProperFusionSummon) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  Card zarc = board.Place(me, LOCATION_EXTRA, kZarc);
  // The four kinds are spread over the field, Graveyard and hand, since the effect may draw on all
  // three.
  Card pendulum = board.Place(me, LOCATION_MZONE, Of({SET_PENDULUM_DRAGON}));
  Card xyz = board.Place(me, LOCATION_GRAVE, Of({SET_XYZ_DRAGON}));
  Card synchro = board.Place(me, LOCATION_HAND, Of({SET_SYNCHRO_DRAGON}));
  Card fusion = board.Place(me, LOCATION_HAND, Of({SET_FUSION_DRAGON}));
  // A Fusion Dragon that fits by archetype but lies face-down, so Offering must not list it.
  board.Place(me, LOCATION_MZONE, Of({SET_FUSION_DRAGON}), {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  // After the four are chosen, CARD_ZARC arrives and its own trigger follows; Forced expects that
  // trigger to be mandatory.
  board.Activate(summoner, 5)
      .Offering({pendulum, xyz, synchro, fusion})
      .Choose({pendulum, xyz, synchro, fusion})
      .Forced(zarc)
      .Resolve();
  for (Card c : {summoner, pendulum, xyz, synchro, fusion}) {
    EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  }
  EXPECT_TRUE(zarc.IsLocation(LOCATION_MZONE) && zarc.IsSummonType(SUMMON_TYPE_FUSION));
  // The summon must count as a proper one, which a monster with a revive limit needs before it can
  // be Special Summoned again from elsewhere.
  EXPECT_TRUE(zarc.IsStatus(STATUS_PROC_COMPLETE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));  // its own summon wipes the opponent's field
}

TEST(SupremeKing, AGraveyardDragonDropsOutWhileMonstersAreBanishedFromTheFieldInstead) {
  Board board;
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner);
  board.Place(me, LOCATION_EXTRA, kZarc);
  board.Place(me, LOCATION_MZONE, Of({SET_PENDULUM_DRAGON}));
  // The only Xyz Dragon on the board, so losing it as a candidate leaves one kind unfilled.
  board.Place(me, LOCATION_GRAVE, Of({SET_XYZ_DRAGON}));
  board.Place(me, LOCATION_HAND, Of({SET_SYNCHRO_DRAGON}));
  board.Place(me, LOCATION_HAND, Of({SET_FUSION_DRAGON}));
  EXPECT_TRUE(board.CanActivate(summoner, 5));
  // Puts the effect on the player rather than on a card. Nothing else changes between the two
  // checks.
  board.Affect(me, Code(kBanishFromFieldInstead));
  EXPECT_FALSE(board.CanActivate(summoner, 5));
}

TEST(SupremeKing, TheSummonerCountsTheZonesThatTheBanishedCardsFree) {
  Board board;
  // The five Main Monster Zones are all taken: the summoner in 0, the Pendulum Dragon in 1 and
  // fillers in 2 to 4. Banishing the first two frees zones 0 and 1, and the check must count them
  // before they are empty.
  Card summoner = board.Place(me, LOCATION_MZONE, kSummoner, {.sequence = 0});
  board.Place(me, LOCATION_EXTRA, kZarc);
  board.Place(me, LOCATION_MZONE, Of({SET_PENDULUM_DRAGON}), {.sequence = 1});
  for (int zone = 2; zone < 5; ++zone) board.Place(me, LOCATION_MZONE, {}, {.sequence = zone});
  board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 5});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 6});
  board.Place(me, LOCATION_GRAVE, Of({SET_XYZ_DRAGON}));
  board.Place(me, LOCATION_HAND, Of({SET_SYNCHRO_DRAGON}));
  board.Place(me, LOCATION_HAND, Of({SET_FUSION_DRAGON}));
  EXPECT_TRUE(board.CanActivate(summoner, 5));
}

TEST(SupremeKing, TheSummonerComesOutOfTheHandWhenItsPlayersCardsAreDestroyed) {
  Board board;
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  Card next = board.Place(me, LOCATION_HAND, {});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  // The summoner comes out first; Yes then accepts its offer to summon another monster, and next
  // is the one picked.
  board.Destroy(opponent, spell).By(me).Trigger(summoner).Yes().Choose(next).Resolve();
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE) && next.IsLocation(LOCATION_MZONE));
  Board hand;
  Card other = hand.Place(me, LOCATION_HAND, kSummoner);
  // Destroyed in the hand, not on the field, so the summoner must stay silent.
  Card discarded = hand.Place(me, LOCATION_HAND, {});
  hand.Destroy(opponent, discarded).NeverOffering(other).Resolve();
}

// The destruction is read as it left the card: one that its own forced trigger's cost banished and
// sent back to the Graveyard before the Summoner is offered still opens it.
TEST(SupremeKing, TheSummonerAnswersADestroyedCardThatHasMovedOn) {
  Board board;
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  Card next = board.Place(me, LOCATION_HAND, {});
  Card monster = board.Place(me, LOCATION_MZONE, {});
  // Gives the monster a forced trigger on its own destruction, whose cost moves it before the
  // summoner gets its turn.
  ComesBackToTheGraveyardOn(board, monster, EVENT_DESTROYED);
  board.Destroy(opponent, monster).By(me).Trigger(summoner).Yes().Choose(next).Resolve();
  // The reason now reads as a return, which proves that the monster made the trip and that its
  // current state no longer tells of the destruction.
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && monster.IsReason(REASON_RETURN));
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE) && next.IsLocation(LOCATION_MZONE));
}

// It waits for the end of an effect that destroys the card and goes on.
TEST(SupremeKing, TheSummonerFollowsADestructionInTheMiddleOfAnEffect) {
  Board board;
  Card summoner = board.Place(me, LOCATION_HAND, kSummoner);
  Card monster = board.Place(me, LOCATION_MZONE, {});
  Card after = board.Place(opponent, LOCATION_HAND);
  // The effect goes on to handle the card called after, so the destruction is not the last thing
  // that happens. An optional trigger that needs it to be the last would miss its chance.
  board.DestroyAmidEffect(opponent, monster, after).By(me).Trigger(summoner).Resolve();
  EXPECT_TRUE(summoner.IsLocation(LOCATION_MZONE));
}

TEST(SupremeKing, TheSummonerTradesItselfForTheMagicianInTheZoneOrOnTheField) {
  // Option 0 places the fetched card in the Pendulum Zone, option 1 summons it.
  for (int option : {0, 1}) {
    Board board;
    Card summoner = board.Place(me, LOCATION_PZONE, kSummoner);
    Card fetched = board.Place(me, LOCATION_DECK, kFetched);
    // A second copy in the hand makes the choice between hand and Deck a real one; it must stay
    // where it is.
    Card other = board.Place(me, LOCATION_HAND, kFetched);
    board.Activate(summoner).Choose(fetched).Option(option).Resolve();
    EXPECT_FALSE(summoner.IsOnField());
    EXPECT_TRUE(fetched.IsLocation(option == 0 ? LOCATION_PZONE : LOCATION_MZONE)) << option;
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  }
  Board full;
  Card summoner = full.Place(me, LOCATION_PZONE, kSummoner);
  Card fetched = full.Place(me, LOCATION_HAND, kFetched);
  // With five monsters there is no room to summon, so the play needs no Option call. The zone that
  // the summoner leaves takes the fetched card.
  full.Fill(me, LOCATION_MZONE, 5);
  full.Activate(summoner).Resolve();  // only the placing is offered
  EXPECT_TRUE(fetched.IsLocation(LOCATION_PZONE));
  // There is a copy to fetch again, so it is the name limit that refuses the second summoner.
  full.Place(me, LOCATION_DECK, kFetched);
  Card second = full.Place(me, LOCATION_PZONE, kSummoner);
  EXPECT_FALSE(full.CanActivate(second));  // once per turn by name

  // Gone from the Pendulum Zone before it resolves, it fetches nothing.
  Board gone;
  Card leaving = gone.Place(me, LOCATION_PZONE, kSummoner);
  Card left = gone.Place(me, LOCATION_DECK, kFetched);
  // The summoner must still be in its zone at resolution; otherwise the card in the Deck is left
  // alone.
  gone.Activate(leaving).Meanwhile([&] { Duel::SendtoHand(leaving, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(leaving.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

// ---- CARD_ZARC

TEST(SupremeKing, ZarcTakesADragonOfEachExtraKindAndAPendulumDragon) {
  // Only the third material varies: its card type and its race. The Fusion, Synchro and Pendulum
  // Dragons are the same in all cases.
  struct Case {
    const char* name;
    CardType third;
    Race race;
    bool fits;
  };
  // The Warrior has the right card type and the wrong race. The second Synchro Dragon has the
  // right race but leaves the Xyz place empty.
  for (const Case& c :
       std::vector<Case>{{"four Dragons", TYPE_XYZ, RACE_DRAGON, true},
                         {"a Warrior Xyz monster", TYPE_XYZ, RACE_WARRIOR, false},
                         {"two Synchro Dragons", TYPE_SYNCHRO, RACE_DRAGON, false}}) {
    SCOPED_TRACE(c.name);
    Board board;
    Card zarc = board.Place(me, LOCATION_EXTRA, kZarc);
    Group pool;
    pool.AddCard(
        board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON}));
    pool.AddCard(
        board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .race = RACE_DRAGON}));
    pool.AddCard(board.Place(me, LOCATION_MZONE, {.type = c.third | TYPE_EFFECT, .race = c.race}));
    pool.AddCard(board.Place(me, LOCATION_MZONE, kPendulumDragon));
    // Asks about the pool as a whole, without performing a summon.
    EXPECT_EQ(zarc.CheckFusionMaterial(pool, {.player = me}), c.fits);
  }
}

TEST(SupremeKing, ZarcIsSpecialSummonedOnlyByFusionSummon) {
  Board board;
  Card zarc = board.Place(me, LOCATION_GRAVE, kZarc);
  // The revive limit is set aside in both calls, because a copy placed straight into the Graveyard
  // was never properly summoned. The summon type is then the sole difference.
  EXPECT_FALSE(zarc.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
  EXPECT_TRUE(zarc.IsCanBeSpecialSummoned(
      Effect(), me, {.type = SUMMON_TYPE_FUSION, .ignore_revive_limit = true}));
}

TEST(SupremeKing, ZarcInThePendulumZoneSilencesTheOpponentsExtraMonstersOnTheField) {
  Board board;
  board.Place(me, LOCATION_PZONE, kZarc);
  Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT});
  // Differs from the silenced monster in where it is, while the next card differs in what it is.
  // Together they show that both the place and the kind count.
  Card buried = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
  Card plain = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // These effects do nothing when they resolve; the test asks only whether they may be activated.
  Quick(fusion, LOCATION_MZONE).SetOperation({}).Register();
  Quick(buried, LOCATION_GRAVE).SetOperation({}).Register();
  Quick(plain, LOCATION_MZONE).SetOperation({}).Register();
  EXPECT_FALSE(board.CanActivate(fusion));
  EXPECT_TRUE(board.CanActivate(buried));
  EXPECT_TRUE(board.CanActivate(plain));
}

TEST(SupremeKing, ZarcDestroysTheOpponentsSearchedCardOncePerTurn) {
  Board board({.turn_player = opponent});
  Card zarc = board.Place(me, LOCATION_PZONE, kZarc);
  Card searched = board.Place(opponent, LOCATION_DECK, {});
  Card second = board.Place(opponent, LOCATION_DECK, {});
  Card salvaged = board.Place(opponent, LOCATION_GRAVE, {});
  // This card comes from the Graveyard, not the Deck, so it is no search. It goes first, so that
  // the later refusal cannot be mistaken for this one.
  board.SendToHand(opponent, salvaged).NeverOffering(zarc).Resolve();
  board.SendToHand(opponent, searched).By(me).Trigger(zarc).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_GRAVE));
  // Another search in the same turn, refused because the first one used the effect.
  board.SendToHand(opponent, second).NeverOffering(zarc).Resolve();
  // The turn changes here, so the limit of the previous turn no longer explains the silence.
  board.EndTurn().NeverOffering(zarc).Resolve();  // my draw
}

TEST(SupremeKing, ZarcThatLeftItsZoneDestroysNothing) {
  Board board({.turn_player = opponent});
  Card zarc = board.Place(me, LOCATION_PZONE, kZarc);
  Card searched = board.Place(opponent, LOCATION_DECK, {});
  // The card leaves the Pendulum Zone after its trigger is on the chain, so the link resolves
  // without it there and the searched card stays in hand.
  board.SendToHand(opponent, searched)
      .By(me)
      .Trigger(zarc)
      .Meanwhile([&] { Duel::SendtoHand(zarc, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
}

// Zarc destroys a searched card only while it is still the card that was added: one that left the
// hand while the link waited, even to come back to it, is passed over, and so is one that its own
// trigger's cost discarded before Zarc's link was made; its fellow of the same search is not.
TEST(SupremeKing, ZarcDestroysOnlyASearchedCardThatHasNotMovedSince) {
  // The three ways a searched card can move: discarded while the link waits, banished and brought
  // back while it waits, or discarded as a cost before the link exists.
  enum Way { kDiscarded, kReturned, kMovedFirst };
  for (Way way : {kDiscarded, kReturned, kMovedFirst}) {
    SCOPED_TRACE(way);
    Board board({.turn_player = opponent});
    Card zarc = board.Place(me, LOCATION_PZONE, kZarc);
    Card moved = board.Place(opponent, LOCATION_DECK, {.type = TYPE_EFFECT});
    Card fellow = board.Place(opponent, LOCATION_DECK, {});
    if (way == kMovedFirst) board.MovesItselfOn(moved, EVENT_TO_HAND, Cost::SelfDiscard);
    // Both cards are added by one event, so a single trigger has to deal with both. The play is
    // kept in a variable because the ways continue it differently.
    Play play = board.SendToHand(opponent, Group().AddCard(moved).AddCard(fellow));
    if (way == kMovedFirst) {
      // The moved card's trigger goes on the chain first and pays its discard there, so the card
      // is gone from the hand when CARD_ZARC triggers after it.
      play.Trigger(moved).By(me).Trigger(zarc).Resolve();
      EXPECT_TRUE(moved.IsLocation(LOCATION_GRAVE) && moved.IsReason(REASON_COST));
    } else {
      play.By(me)
          .Trigger(zarc)
          .Meanwhile([&] {
            if (way == kDiscarded) {
              Duel::SendtoGrave(moved, REASON_EFFECT | REASON_DISCARD);
            } else {
              // Ends in the hand again, so looking at its location alone would take it for the
              // card that was added.
              Duel::Remove(moved, POS_FACEUP, REASON_EFFECT);
              Duel::SendtoHand(moved, REASON_EFFECT);
            }
          })
          .Resolve();
      EXPECT_EQ(moved.IsLocation(LOCATION_HAND), way == kReturned);
      // A discarded card is in the Graveyard just like a destroyed one; the reason tells them
      // apart.
      EXPECT_FALSE(moved.IsReason(REASON_DESTROY));
    }
    // The fellow did not move, so it must be destroyed whichever way the other one went.
    EXPECT_TRUE(fellow.IsLocation(LOCATION_GRAVE) && fellow.IsReason(REASON_DESTROY));
  }
}

TEST(SupremeKing, ZarcIsShieldedFromTheOpponentsEffects) {
  Board board;
  Card zarc = board.Place(me, LOCATION_MZONE, kZarc);
  // Theirs is seen from the opponent, so the Trap looks for a target on my field, where CARD_ZARC
  // is the only monster.
  Card aimed = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  EXPECT_FALSE(board.CanActivate(aimed));
  // This destruction comes without a target being chosen, so it tests a second protection apart
  // from the targeting one.
  board.Destroy(opponent, zarc).Resolve();
  EXPECT_TRUE(zarc.IsLocation(LOCATION_MZONE));
  // My own effect does destroy it. Declining its move to the Pendulum Zone sends it to the Extra
  // Deck, as happens to a destroyed Pendulum Monster.
  board.Destroy(me, zarc).By(me).Decline(zarc).Resolve();
  EXPECT_TRUE(zarc.IsLocation(LOCATION_EXTRA));
}

TEST(SupremeKing, ZarcCallsASupremeKingDragonAfterDestroyingByBattle) {
  Board board;
  Card zarc = board.Place(me, LOCATION_MZONE, kZarc);
  Card called =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_SUPREME_KING_DRAGON}});
  // A gate is not one of the dragons by archetype, so Offering must list the other Deck monster
  // alone.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_SUPREME_KING_GATE}});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  board.Attack(zarc, theirs).Trigger(zarc).Offering({called}).Choose(called).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));

  // With no Monster Zone of mine free, a Deck monster is no candidate.
  Board full;
  Card crowded = full.Place(me, LOCATION_MZONE, kZarc);
  // Four fillers and CARD_ZARC make five, so no Main Monster Zone is left.
  full.Fill(me, LOCATION_MZONE, 4, {.attack = 0});
  full.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_SUPREME_KING_DRAGON}});
  Card beaten = full.Place(opponent, LOCATION_MZONE, {});
  full.Attack(crowded, beaten).NeverOffering(crowded).Resolve();
  // The battle did destroy the monster, so it is the lack of room that kept the trigger from being
  // offered.
  EXPECT_TRUE(beaten.IsLocation(LOCATION_GRAVE));
}

TEST(SupremeKing, DestroyedInTheMonsterZoneZarcAndTheLockerGoToThePendulumZone) {
  for (Passcode code : {kZarc, kLocker}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, code);
    board.Destroy(me, card).Trigger(card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_PZONE)) << code;
  }
  Board full;
  Card card = full.Place(me, LOCATION_MZONE, kLocker);
  // Both Pendulum Zones are taken, so the destroyed card has nowhere to go and gets no offer.
  full.Place(me, LOCATION_PZONE, kPendulumDragon);
  full.Place(me, LOCATION_PZONE, kPendulumDragon);
  full.Destroy(me, card).NeverOffering(card).Resolve();
}

// ---- The Supreme King Gates

TEST(SupremeKing, TheShieldKeepsTheOpponentFromBanishingZarcOnTheField) {
  Board board;
  board.Place(me, LOCATION_PZONE, kShield);
  Card zarc = board.Place(me, LOCATION_MZONE, kZarc);
  Card other = board.Place(me, LOCATION_MZONE, {});
  // One call banishes both monsters, so the protected one must drop out without stopping the
  // other.
  board.Do(opponent, [&](const Call&) { Duel::Remove(zarc + other, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(zarc.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  // The same banishing by its own player goes through, so the shield stops the opponent alone.
  board.Banish(me, zarc).Resolve();
  EXPECT_TRUE(zarc.IsLocation(LOCATION_REMOVED));
  Board scale;
  scale.Place(me, LOCATION_PZONE, kShield);
  // In the Pendulum Zone the card is not covered, although the shield is active beside it.
  Card zoned = scale.Place(me, LOCATION_PZONE, kZarc);
  scale.Banish(opponent, zoned).Resolve();
  EXPECT_TRUE(zoned.IsLocation(LOCATION_REMOVED));
}

TEST(SupremeKing, TheShieldSwapsItselfForAnotherGate) {
  Board board;
  Card shield = board.Place(me, LOCATION_PZONE, kShield);
  board.Fill(opponent, LOCATION_PZONE, 2, kPendulumDragon);  // only my own zones count
  // Another copy of the shield is not a gate it may fetch. The monster placed below the real gate
  // is a Pendulum Monster with the wrong archetype, and Offering has to leave out both.
  board.Place(me, LOCATION_DECK, kShield);
  Card gate = board.Place(me, LOCATION_DECK, kLocker);
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_SUPREME_KING_DRAGON}});
  board.Activate(shield, 0).Offering({gate}).Choose(gate).Resolve();
  // Destroyed in the Pendulum Zone, the shield goes to the Extra Deck and leaves room for the
  // gate.
  EXPECT_TRUE(shield.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(gate.IsLocation(LOCATION_PZONE));
  // Once per turn by name.
  board.Place(me, LOCATION_DECK, kLocker);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_PZONE, kShield), 0));
  Board gone;
  Card left = gone.Place(me, LOCATION_PZONE, kShield);
  Card kept = gone.Place(me, LOCATION_DECK, kLocker);
  // The shield has left its zone when the link resolves, so no gate is placed for it.
  gone.Activate(left, 0).Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

TEST(SupremeKing, TheShieldComesOutBesideAnotherGateAndSearchesWhatNamesZarc) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  board.Place(me, LOCATION_PZONE, kLocker);
  // Face-up in the Extra Deck, which is one of the places the sent monster may come from; the hand
  // is tried on a later board.
  Card sent = board.Place(me, LOCATION_EXTRA, kPendulumDragon, {.position = POS_FACEUP_DEFENSE});
  Card naming = board.Place(me, LOCATION_DECK, kSummoner);
  // It names CARD_ZARC too, but is a Spellcaster here.
  board.Affect(board.Place(me, LOCATION_DECK, kLocker), EFFECT_CHANGE_RACE, RACE_SPELLCASTER);
  // The first Choose pays with the sent monster. Once summoned, the shield triggers a search of
  // its own, and the second Choose answers that.
  board.Activate(shield, 1)
      .Choose(sent)
      .Trigger(shield)
      .Offering({naming})
      .Choose(naming)
      .Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(shield.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(naming.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(naming, opponent));
  // Once per turn by name.
  Card next = board.Place(me, LOCATION_HAND, kShield);
  // Gives the new copy a monster to send, so a missing cost cannot be the reason for the refusal.
  board.Place(me, LOCATION_HAND, Of({SET_XYZ_DRAGON}));
  EXPECT_FALSE(board.CanActivate(next, 1));
  Board from_hand;
  Card other = from_hand.Place(me, LOCATION_HAND, kShield);
  from_hand.Place(me, LOCATION_PZONE, kLocker);
  Card discarded = from_hand.Place(me, LOCATION_HAND, Of({SET_FUSION_DRAGON}));
  // Nothing is in the Deck to search for, so the play ends with the summon.
  from_hand.Activate(other, 1).Choose(discarded).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  Board copy;
  Card held = copy.Place(me, LOCATION_HAND, kShield);
  // The gate in the Pendulum Zone is a copy of the shield itself, which does not count as another
  // gate.
  copy.Place(me, LOCATION_PZONE, kShield);
  copy.Place(me, LOCATION_HAND, kPendulumDragon);
  EXPECT_FALSE(copy.CanActivate(held, 1));
}

TEST(SupremeKing, TheShieldSummonedInTheMiddleOfAnEffectStillSearches) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  // Here the locker keeps its own race and can be searched, unlike the copy turned into a
  // Spellcaster above.
  Card naming = board.Place(me, LOCATION_DECK, kLocker);
  Card after = board.Place(me, LOCATION_HAND);
  // The effect handles the card called after once the shield is out, so the summon is not the last
  // event, and the search must still be offered.
  board.SummonAmidEffect(shield, after).Trigger(shield).Resolve();
  EXPECT_TRUE(naming.IsLocation(LOCATION_HAND));
}

TEST(SupremeKing, TheLockerForbidsPendulumSummonsWhileItsPlayerControlsAMonster) {
  Board board;
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  board.Place(me, LOCATION_PZONE, kSummoner);
  Card held = board.Place(me, LOCATION_HAND, {.level = 6});
  // Asked of a card in the Pendulum Zone, this is about the Pendulum Summon. The two scales and
  // the Level 6 monster in hand make one possible.
  EXPECT_TRUE(board.CanSpecialSummon(locker));
  // A face-down monster is enough to count as controlling one.
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(locker));
  // The same monster can still be summoned by an effect, so the bar covers Pendulum Summons and
  // not all Special Summons.
  board.SummonByEffect(held).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
}

TEST(SupremeKing, TheLockerGainsTheAttackOfAnOpponentsMonsterBesideZarc) {
  Board board;
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  EXPECT_FALSE(board.CanActivate(locker, 0));
  board.Place(me, LOCATION_PZONE, kZarc);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // A monster with 0 ATK would gain nothing, so it is not offered as a target.
  board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Activate(locker, 0).Offering({theirs}).Choose(theirs).Resolve();
  // The starting 8000 and the target's 1800 ATK give 9800.
  EXPECT_EQ(Duel::GetLP(me), 9800);
  // The target is still there and so is CARD_ZARC, so the effect is refused because it was used.
  EXPECT_FALSE(board.CanActivate(locker, 0));
  Board turned;
  Card other = turned.Place(me, LOCATION_PZONE, kLocker);
  // CARD_ZARC in the Monster Zone meets the requirement as well as it does in the Pendulum Zone.
  turned.Place(me, LOCATION_MZONE, kZarc);
  Card target = turned.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // The target is turned face-down while the link waits and its ATK can no longer be read, so life
  // points stay at 8000.
  turned.Activate(other, 0)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Board gone;
  Card left = gone.Place(me, LOCATION_PZONE, kLocker);
  gone.Place(me, LOCATION_MZONE, kZarc);
  gone.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // Here the target stays as it was and the locker leaves, which cancels the gain just the same.
  gone.Activate(left, 0).Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(SupremeKing, TheLockerTradesItselfAndACardForAWeakenedDragon) {
  Board board;
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  Card traded = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  Card dragon = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON, .attack = 2500});
  // An Xyz Monster of the wrong race, which Offering must leave out.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_WARRIOR});
  // Destroyed, the locker itself waits face-up in the Extra Deck as one more candidate.
  board.Activate(locker, 1)
      .Choose(traded)
      .Offering({dragon, locker})
      .Choose(dragon)
      .Decline(locker)
      .Resolve();
  // Declining the locker's own trigger in the play leaves it in the Extra Deck instead of a
  // Pendulum Zone.
  EXPECT_TRUE(traded.IsLocation(LOCATION_GRAVE));
  ASSERT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dragon.IsControler(me));
  // The 2500 ATK it was placed with is set to 0, along with its DEF, and its effects are negated.
  EXPECT_EQ(dragon.GetAttack(), 0);
  EXPECT_EQ(dragon.GetDefense(), 0);
  EXPECT_TRUE(dragon.IsDisabled());
  EXPECT_TRUE(dragon.IsHasEffect(EFFECT_CANNOT_BE_SYNCHRO_MATERIAL));
  EXPECT_TRUE(dragon.IsHasEffect(EFFECT_CANNOT_BE_XYZ_MATERIAL));

  // Gone from the field before it resolves, it destroys nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_MZONE, kLocker);
  Card spared = gone.Place(me, LOCATION_MZONE, {});
  Card waiting =
      gone.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON});
  // The other card is already chosen when the locker leaves, yet it is neither destroyed nor
  // traded for the waiting dragon.
  gone.Activate(left, 1)
      .Choose(spared)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spared.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(waiting.IsLocation(LOCATION_EXTRA));
}

TEST(SupremeKing, TheLockerSummonsNothingWhenOneOfTheTwoSurvives) {
  Board board;
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  Card traded = board.Place(me, LOCATION_MZONE, {});
  Card dragon =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON});
  // Only the traded card resists. The locker is destroyed alone, which does not pay for a summon,
  // but its own trigger still comes up and is declined.
  board.Affect(traded, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Activate(locker, 1).Choose(traded).Decline(locker).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));

  // With both surviving it stays, and the trade is spent for the turn.
  Board both;
  Card stays = both.Place(me, LOCATION_MZONE, kLocker);
  Card kept = both.Place(me, LOCATION_MZONE, {});
  both.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON});
  both.Affect(stays, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  both.Affect(kept, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  both.Activate(stays, 1).Choose(kept).Resolve();
  EXPECT_TRUE(stays.IsLocation(LOCATION_MZONE));
  // The locker, the other card and the dragon are all where they were, so nothing but the used
  // effect explains the refusal.
  EXPECT_FALSE(both.CanActivate(stays, 1));
}

// The shield's search is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(SupremeKing, TheShieldsSearchIsDeclaredForNoPlayer) {
  // The opponent acts so that a declaration for the acting player would differ from PLAYER_0.
  Board board({.turn_player = opponent});
  Card shield = board.Place(opponent, LOCATION_HAND, kShield);
  board.Place(opponent, LOCATION_PZONE, kLocker);
  Card sent =
      board.Place(opponent, LOCATION_EXTRA, kPendulumDragon, {.position = POS_FACEUP_DEFENSE});
  board.Place(opponent, LOCATION_DECK, kSummoner);
  // The shield's summon has finished resolving before its search triggers, so the search starts a
  // new chain and is inspected as link 1.
  board.Activate(shield, 1)
      .Choose(sent)
      .Trigger(shield)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
